// What a satellite scene's graph plots: the distance to the Earth's centre
// against the time, and, orbit after orbit, the period against the launch
// distance, where Kepler's third law shows as T² against r³.
#include <cmath>
#include <numbers>

#include "gravitation/satellites/satellite_scene_window.h"

namespace soravel {

namespace {
// The time of the first whole turn about the Earth's centre since the launch
// (straight above the centre, at t = 0), the polar angle followed row by row
// (x, y in columns 1 and 2; a row a tick of `pas` simulated seconds, the
// stopwatch aside: a pupil may stop or reset it) and the crossing
// interpolated between the two rows round it; NaN before a whole turn.
double periodOf(const DataSeries& flight, double pas)
{
    double turned = 0;
    double previous = std::numbers::pi / 2;
    for (std::size_t r = 0; r < flight.rowCount(); ++r) {
        const double a = std::atan2(flight.number(r, 2), flight.number(r, 1));
        double d = a - previous;
        if (d > std::numbers::pi)
            d -= 2 * std::numbers::pi;
        if (d < -std::numbers::pi)
            d += 2 * std::numbers::pi;
        previous = a;
        const double before = turned;
        turned += d;
        if (std::fabs(turned) >= 2 * std::numbers::pi) {
            const double part = (2 * std::numbers::pi - std::fabs(before)) / std::fabs(d);
            return (double(r) + part) * pas;
        }
    }
    return std::nan("");
}
} // namespace

GraphPlan SatelliteSceneWindow::graphPlan() const
{
    GraphPlan plan;
    plan.abscissa = QStringLiteral("t");
    plan.ordinates = {QStringLiteral("Distance")};
    plan.live = [this] { return std::vector<const DataSeries*>{&m_flight}; };
    RunTablePlan runs;
    runs.measured = {{QStringLiteral("r"), QStringLiteral("m")}, {QStringLiteral("T"), QStringLiteral("s")}};
    runs.read = [this](QString& refusal) -> std::vector<double> {
        const double period = periodOf(m_flight, m_state.pas);
        if (!std::isfinite(period)) {
            refusal = QStringLiteral("Le satellite n'a pas encore fait un tour complet depuis son lancement.");
            return {};
        }
        return {1000 * m_state.rayoninitial, period}; // the launch distance, km to m
    };
    runs.derived = {{{QStringLiteral("r³"), QStringLiteral("m³")},
                     [](const std::vector<double>& m) { return m[0] * m[0] * m[0]; }},
                    {{QStringLiteral("T²"), QStringLiteral("s²")},
                     [](const std::vector<double>& m) { return m[1] * m[1]; }}};
    runs.abscissa = QStringLiteral("r³");
    runs.ordinates = {QStringLiteral("T²")};
    runs.model = fitting::Model::Linear;
    plan.runs = std::move(runs);
    return plan;
}

} // namespace soravel
