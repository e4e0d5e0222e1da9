// What the piston's graph plots: the piston's position against the time,
// and, run after run, its settled position against the bath's temperature
// (in kelvins too, where the volume grows in proportion).
#include <cmath>

#include "matter/piston/piston_window.h"
#include "shell/data/graph_runs.h"

namespace soravel {

namespace {
// Ticks at one temperature averaged for the settled position: 10 units of
// time (the piston's jiggle averages out well within that).
constexpr std::size_t kSettledTicks = 50;
} // namespace

GraphPlan PistonWindow::graphPlan() const
{
    GraphPlan plan;
    plan.abscissa = QStringLiteral("t");
    plan.ordinates = {QStringLiteral("Position du piston")};
    plan.live = [this] { return std::vector<const DataSeries*>{&m_record}; };
    RunTablePlan runs;
    runs.measured = {{QStringLiteral("θ"), QStringLiteral("°C")}, {QStringLiteral("xp"), QStringLiteral("twip")}};
    runs.read = [this](QString& refusal) -> std::vector<double> {
        const double theta = m_state.temperature;
        const double xp = settledMean(m_record, 2, 1, theta, kSettledTicks);
        if (!std::isfinite(xp)) {
            refusal = QStringLiteral("Le piston n'est pas encore stabilisé à cette température : attendez quelques secondes.");
            return {};
        }
        return {theta, xp};
    };
    runs.derived = {{{QStringLiteral("T"), QStringLiteral("K")},
                     [](const std::vector<double>& m) { return m[0] + 273.15; }}};
    runs.abscissa = QStringLiteral("T");
    runs.ordinates = {QStringLiteral("xp")};
    runs.model = fitting::Model::Affine;
    plan.runs = std::move(runs);
    return plan;
}

} // namespace soravel
