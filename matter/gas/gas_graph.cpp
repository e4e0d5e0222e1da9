// What the gas's graph plots: the molecules' mean speed against the time,
// and, run after run, the settled mean speed against √T. The bath's speeds
// grow as √T with T the temperature shown (°C), so √T is taken of it.
#include <cmath>

#include "matter/gas/gas_window.h"
#include "shell/data/graph_runs.h"

namespace soravel {

namespace {
// Ticks at one temperature averaged: the 21 molecules' mean speed scatters
// much from one tick to the next.
constexpr std::size_t kSettledTicks = 100;
} // namespace

GraphPlan GasWindow::graphPlan() const
{
    GraphPlan plan;
    plan.abscissa = QStringLiteral("t");
    plan.ordinates = {QStringLiteral("Vitesse moyenne")};
    plan.live = [this] { return std::vector<const DataSeries*>{&m_record}; };
    RunTablePlan runs;
    runs.measured = {{QStringLiteral("T"), QStringLiteral("°C")},
                     {QStringLiteral("Vitesse moyenne"), QStringLiteral("twip/u.a.")}};
    runs.read = [this](QString& refusal) -> std::vector<double> {
        const double t = m_state.temperature;
        const double v = settledMean(m_record, 2, 1, t, kSettledTicks);
        if (!std::isfinite(v)) {
            refusal = QStringLiteral("Le gaz n'a pas encore été observé assez longtemps à cette température : attendez quelques secondes.");
            return {};
        }
        return {t, v};
    };
    runs.derived = {{{QStringLiteral("√T"), QStringLiteral("√°C")},
                     [](const std::vector<double>& m) { return std::sqrt(m[0]); }}};
    runs.abscissa = QStringLiteral("√T");
    runs.ordinates = {QStringLiteral("Vitesse moyenne")};
    runs.model = fitting::Model::Affine;
    plan.runs = std::move(runs);
    return plan;
}

} // namespace soravel
