// What the decay's graph plots: the nuclei left against the time, and, run
// after run, the half-life fitted against the half-life set.
#include <cmath>

#include "matter/decay/decay_window.h"
#include "shell/fitting/fit.h"

namespace soravel {

GraphPlan DecayWindow::graphPlan() const
{
    GraphPlan plan;
    plan.abscissa = QStringLiteral("t");
    plan.ordinates = {QStringLiteral("N")};
    plan.live = [this] { return std::vector<const DataSeries*>{&m_record}; };
    RunTablePlan runs;
    runs.measured = {{QStringLiteral("Demi-vie réglée"), QStringLiteral("s")},
                     {QStringLiteral("Demi-vie ajustée"), QStringLiteral("s")}};
    // The exponential fitted to the run's curve so far: its half-life τ·ln 2.
    runs.read = [this](QString& refusal) -> std::vector<double> {
        std::vector<double> t, n;
        for (std::size_t r = 0; r < m_record.rowCount(); ++r) {
            t.push_back(m_record.number(r, 0));
            n.push_back(m_record.number(r, 1));
        }
        const fitting::Fit f = fitting::fit(fitting::Model::Exponential, t, n);
        if (!f.ok || f.derived.empty()) {
            refusal = QStringLiteral("La demi-vie ne peut pas encore être ajustée sur cette courbe : ") +
                      QString::fromStdString(f.failure.empty() ? std::string("lancez une mesure.") : f.failure);
            return {};
        }
        return {m_state.demivie, f.derived.front().value};
    };
    runs.abscissa = QStringLiteral("Demi-vie réglée");
    runs.ordinates = {QStringLiteral("Demi-vie ajustée")};
    runs.model = fitting::Model::Linear;
    plan.runs = std::move(runs);
    return plan;
}

} // namespace soravel
