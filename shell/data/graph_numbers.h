#pragma once
// The graph's numbers as a pupil writes them: graduations at round steps
// (1, 2 or 5 × 10^k) chosen from the data, French texts (decimal comma, a
// power of ten written ×10ⁿ), a measured value with its standard uncertainty
// to two significant digits, and a fitted model's equation with its units.
// Qt Core only: no drawing here.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "shell/fitting/fit.h"

namespace soravel {

// An axis from `min` to `max` (both multiples of `step`), graduated at
// every multiple of `step` between them.
struct GraphAxis {
    double min = 0;
    double max = 1;
    double step = 0.2;
    std::vector<double> ticks() const;
};

// The round step (1, 2 or 5 × 10^k) that cuts `span` into at most `most` parts.
double roundStep(double span, int most = 8);
// The whole range [lo, hi] widened to round graduations: its ends are the
// multiples of the step round them. An empty range (lo = hi) is widened to
// a unit around its value (its tenth when it is large); a range that is not
// finite gives [0, 1].
GraphAxis roundAxis(double lo, double hi, int most = 8);
// A chosen window [lo, hi] kept as it is (a zoom), graduated at a round step
// within it; the graduations are the step's multiples inside.
GraphAxis zoomAxis(double lo, double hi, int most = 8);

// A number in French: decimal comma, `significant` digits at most, trailing
// zeros dropped, "-" for a negative, a power of ten (×10ⁿ, superscript
// digits) below 10⁻³ and from 10⁶. Empty for NaN or an infinity.
QString frenchNumber(double value, int significant = 4);
// A graduation's text: as many decimals as the step needs (0,5; 1; 1,5),
// with a common power of ten when the graduations are very large or small.
QString graduationText(double value, double step);
// A value and its standard uncertainty as a lab report writes them: the
// uncertainty to two significant digits, the value to the same decimal
// ("2,885 ± 0,052"; "(6,38 ± 0,12)×10⁶"); the value alone (four digits) when
// the uncertainty is zero or unknown.
QString measuredText(double value, double uncertainty);
// A number typed in a box, read with a comma or a point for the decimals
// ("1,5" or "1.5"); nullopt for an empty or unreadable box.
std::optional<double> typedNumber(const QString& text);

// The names and units a fit is written with.
struct GraphNames {
    QString x, xUnit; // "t", "s"
    QString y, yUnit; // "N", ""
};
// The model's equation in the graph's names: "N = A·e^(−t/τ)".
QString modelEquation(fitting::Model model, const GraphNames& names);
// One line per parameter then per derived value: "τ = 2,885 ± 0,052 s",
// "t½ = τ·ln 2 = 2,000 ± 0,036 s".
QStringList parameterLines(const fitting::Fit& fit, const GraphNames& names);
// "R² = 0,9987".
QString r2Text(double r2);
// A model's caption in the list: "Exponentielle : y = A·e^(−x/τ)".
QString modelCaption(fitting::Model model);

} // namespace soravel
