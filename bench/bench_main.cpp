// soravel-bench: Google Benchmark with a reporter that prints each figure as
// a fraction of its budget. Runs offscreen.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "app/catalogue.h"
#include "bench/budget.h"

namespace {

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median")
                continue;
            const auto it = run.counters.find("budget_ms");
            if (it == run.counters.end() || it->second.value <= 0)
                continue;
            const double ms = run.GetAdjustedRealTime() * 1e3 /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_lines.push_back({run.benchmark_name(), ms, it->second.value});
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-52s %12s %12s %9s\n", "benchmark", "measured ms", "budget ms", "fraction");
        bool allWithin = true;
        for (const auto& l : m_lines) {
            const double f = l.ms / l.budget;
            allWithin = allWithin && f <= 1.0;
            std::printf("%-52s %12.4f %12.3f %8.1f%%%s\n", l.name.c_str(), l.ms, l.budget, 100.0 * f,
                        f <= 1.0 ? "" : "  OVER BUDGET");
        }
        std::printf("%s\n", allWithin ? "every figure is within its budget" : "some figures are over budget");
    }

private:
    struct Line {
        std::string name;
        double ms;
        double budget;
    };
    std::vector<Line> m_lines;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    soravel::prepareApplication();
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
