// soravel-bench: Google Benchmark with a reporter that prints each figure as
// a fraction of its budget. Runs offscreen.
//
// Exit status: 0 when every benchmark ran and every figure is within its
// budget; 1 when a benchmark reported an error (state.SkipWithError) or a
// figure is over its budget; 2 when no benchmark ran at all (a filter that
// matches nothing, or an invalid one). The summary names every failure.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>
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
            // An errored run carries no meaningful time; it must still show in
            // the summary, once per benchmark even with repetitions.
            if (run.error_occurred) {
                const std::string name = run.benchmark_name();
                const bool known = std::any_of(m_errors.begin(), m_errors.end(),
                                               [&](const Error& e) { return e.name == name; });
                if (!known)
                    m_errors.push_back({name, run.error_message});
                continue;
            }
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
        for (const auto& l : m_lines) {
            const double f = l.ms / l.budget;
            const bool over = !(f <= 1.0); // a NaN figure is not within its budget
            if (over)
                m_over.push_back(l.name);
            std::printf("%-52s %12.4f %12.3f %8.1f%%%s\n", l.name.c_str(), l.ms, l.budget, 100.0 * f,
                        over ? "  OVER BUDGET" : "");
        }
        for (const auto& e : m_errors)
            std::printf("%-52s %12s %12s %9s  ERROR: %s\n", e.name.c_str(), "-", "-", "-", e.message.c_str());

        if (m_errors.empty() && m_over.empty()) {
            std::printf("every figure is within its budget\n");
        } else {
            std::printf("FAILED: %zu benchmark(s) in error, %zu figure(s) over budget\n", m_errors.size(),
                        m_over.size());
            for (const auto& e : m_errors)
                std::printf("  error: %s (%s)\n", e.name.c_str(), e.message.c_str());
            for (const auto& name : m_over)
                std::printf("  over budget: %s\n", name.c_str());
        }
        std::fflush(stdout);
    }

    bool failed() const { return !m_errors.empty() || !m_over.empty(); }

private:
    struct Line {
        std::string name;
        double ms;
        double budget;
    };
    struct Error {
        std::string name;
        std::string message;
    };
    std::vector<Line> m_lines;
    std::vector<Error> m_errors;
    std::vector<std::string> m_over;
};

// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" each time a shown window's size limits change:
// thousands of lines a run, around the figures. That message alone is dropped;
// every other one goes on to the handler before this one.
QtMessageHandler g_nextHandler = nullptr;

void dropSizeHintsWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_nextHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_nextHandler = qInstallMessageHandler(dropSizeHintsWarning);
    QApplication app(argc, argv);
    soravel::prepareApplication();
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark ran\n");
        return 2;
    }
    return reporter.failed() ? 1 : 0;
}
