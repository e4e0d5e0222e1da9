/*
 * Chooses an axis's graduations and writes the graph's numbers, units and equations as French
 * text. Both kinds of axis take their step from one function, and the graduations are then that
 * step's multiples. The number texts share one path: the decimal exponent of the value, step or
 * uncertainty decides how many decimals to show and whether to use a power of ten, and a common
 * helper rounds and puts in the comma. The functions keep no state between calls.
 */
#include "shell/data/graph_numbers.h"

#include <algorithm>
#include <cmath>

namespace soravel {

namespace {

// The superscript digits do not follow one another in Unicode (¹, ² and ³ lie apart from the
// rest), hence a table rather than an offset. -12 gives ⁻¹².
QString superscript(int n)
{
    static const QChar digits[] = {u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString out = n < 0 ? QStringLiteral("⁻") : QString();
    const QString plain = QString::number(std::abs(n));
    for (QChar c : plain)
        out += digits[c.digitValue()];
    return out;
}

// `value` with `decimals` decimals (none when negative or zero), comma, no
// trailing zeros unless `keepZeros`.
QString fixedFrench(double value, int decimals, bool keepZeros)
{
    decimals = std::max(decimals, 0);
    QString s = QString::number(value, 'f', decimals);
    // Zeros are stripped only after a decimal point; without this test "100" would become "1".
    if (!keepZeros && s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A small negative value can round to nothing: -0.001 with two decimals is "-0.00", stripped
    // to "-0", and shown as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // The comma goes in last, since the tests above look for the point that QString::number
    // writes.
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// The power of ten of the leading digit: 250 gives 2, 0.05 gives -2. Zero has no logarithm and is
// given 0.
int exponentOf(double v) { return v == 0 ? 0 : int(std::floor(std::log10(std::fabs(v)))); }

// A quotient of units: "m/s"; the denominator alone as "1/s"; a compound
// numerator or denominator in brackets.
QString unitQuotient(const QString& num, const QString& den)
{
    if (den.isEmpty())
        return num;
    const QString d = den.contains(QLatin1Char('/')) || (den.contains(QLatin1Char('.')) && den.size() > 4)
                          ? QLatin1Char('(') + den + QLatin1Char(')')
                          : den;
    if (num.isEmpty())
        return QStringLiteral("1/") + d;
    const QString n = num.contains(QLatin1Char('/')) ? QLatin1Char('(') + num + QLatin1Char(')') : num;
    return n + QLatin1Char('/') + d;
}

QString withUnit(const QString& text, const QString& unit)
{
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

} // namespace

std::vector<double> GraphAxis::ticks() const
{
    std::vector<double> out;
    // Written as !(step > 0) so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(min) || !std::isfinite(max) || max <= min)
        return out;
    // The margin of a billionth of a step keeps a graduation that rounding puts just past an end:
    // 0.3 / 0.1 comes out slightly below 3, and a bare floor would lose the last one.
    const double first = std::ceil(min / step - 1e-9);
    const double last = std::floor(max / step + 1e-9);
    // Each graduation is computed from its own multiple, so errors do not add up along the axis;
    // the cap bounds the list when the step is tiny beside the range.
    for (double k = first; k <= last && out.size() < 100; k += 1) {
        const double v = k * step;
        // The ceil above can give a negative zero (it does for min = 0); this makes it a plain 0.
        out.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return out;
}

double roundStep(double span, int most)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    most = std::max(most, 1);
    const double raw = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // A span of 1 in at most 8 parts gives raw = 0.125 and power = 0.1; 0.1 is too small, so the
    // step is 0.2, making 5 parts. The tiny tolerance keeps a raw step that is already round from
    // being pushed to the next one.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-12))
            return m * power;
    return 10 * power;
}

GraphAxis roundAxis(double lo, double hi, int most)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return {0, 1, roundStep(1, most)};
    if (lo > hi)
        std::swap(lo, hi);
    // The comparison is relative, so values that differ only by rounding count as one. A lone 50
    // becomes 45 to 55, then 44 to 56 at step 2; a lone 0 becomes -1 to 1. The floor of 1e-300
    // keeps the half-width above zero for minute values.
    if (hi - lo <= std::max(std::fabs(lo), std::fabs(hi)) * 1e-12) {
        const double half = lo == 0 ? 1 : std::max(std::fabs(lo) / 10, 1e-300);
        lo -= half;
        hi += half;
    }
    double step = roundStep(hi - lo, most);
    double min = std::floor(lo / step + 1e-9) * step;
    double max = std::ceil(hi / step - 1e-9) * step;
    // Widened ends may need one more part than asked: the next round step then.
    while ((max - min) / step > most + 0.5) {
        // From 0.5 to 8.5 with 8 parts, the step 1 widens the axis to 0 to 9, which is 9 parts;
        // the step then goes from 1 to 2 and the axis to 0 to 10, in 5 parts. Steps go 1, 2, 5, 10
        // within a power.
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double m = std::round(step / power);
        step = (m < 2 ? 2 : m < 5 ? 5 : 10) * power;
        min = std::floor(lo / step + 1e-9) * step;
        max = std::ceil(hi / step - 1e-9) * step;
    }
    return {min, max, step};
}

GraphAxis zoomAxis(double lo, double hi, int most)
{
    // A window without width would leave nothing to divide by when placing points, so it is
    // widened like an empty range.
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo == hi)
        return roundAxis(lo, hi, most);
    if (lo > hi)
        std::swap(lo, hi);
    return {lo, hi, roundStep(hi - lo, most)};
}

QString frenchNumber(double value, int significant)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    const int e = exponentOf(value);
    if (e < -3 || e >= 6) {
        double mantissa = value / std::pow(10.0, e);
        int shown = e;
        // 9,9996 rounds to 10: one more power instead.
        if (std::fabs(std::round(mantissa * std::pow(10.0, significant - 1))) >= std::pow(10.0, significant)) {
            // For 9999960 with 4 digits, the mantissa 9.99996 would print as 10; divided again it
            // prints as 1, giving 1×10⁷.
            mantissa /= 10;
            ++shown;
        }
        return fixedFrench(mantissa, significant - 1, false) + QStringLiteral("×10") + superscript(shown);
    }
    // 2.8854 with 4 digits has exponent 0, hence 3 decimals and "2,885"; 0.0025 has exponent -3,
    // hence 6 decimals, stripped to "0,0025".
    return fixedFrench(value, significant - 1 - e, false);
}

QString graduationText(double value, double step)
{
    if (!std::isfinite(value))
        return {};
    if (std::fabs(value) < step * 1e-9)
        return QStringLiteral("0");
    const int stepExp = exponentOf(step);
    const int valueExp = exponentOf(value);
    if (stepExp < -3 || std::max(valueExp, stepExp) >= 6) {
        // A common power: the step's mantissa decides the decimals.
        const int e = valueExp;
        // For 1200000 at a step of 200000 the exponents are 6 and 5, so one decimal is enough:
        // 1,2×10⁶.
        const int decimals = std::max(0, e - stepExp);
        return fixedFrench(value / std::pow(10.0, e), decimals, false) + QStringLiteral("×10") + superscript(e);
    }
    // One decimal beyond the step's leading digit, then zeros are stripped: a step of 0.5 allows
    // two decimals, and 1.5 is written "1,5".
    return fixedFrench(value, -stepExp + 1, false);
}

QString measuredText(double value, double uncertainty)
{
    if (!std::isfinite(value))
        return {};
    // Also catches a NaN uncertainty, for which every comparison is false.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return frenchNumber(value, 4);
    // The uncertainty's second significant digit is the last one shown.
    const int last = exponentOf(uncertainty) - 1;
    const int top = std::max(exponentOf(value), exponentOf(uncertainty));
    if (top >= 6 || top < -3) {
        const double scale = std::pow(10.0, top);
        // Value and uncertainty share the larger exponent. For 6380000 ± 120000, top is 6 and last
        // is 4, so both get two decimals: (6,38 ± 0,12)×10⁶.
        const int decimals = top - last;
        return QLatin1Char('(') + fixedFrench(value / scale, decimals, true) + QStringLiteral(" ± ") +
               fixedFrench(uncertainty / scale, decimals, true) + QStringLiteral(")×10") + superscript(top);
    }
    // An uncertainty of 0.052 has exponent -2, so last is -3 and both numbers get three decimals.
    // Zeros are kept because they show the precision.
    return fixedFrench(value, -last, true) + QStringLiteral(" ± ") + fixedFrench(uncertainty, -last, true);
}

std::optional<double> typedNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Spaces inside are dropped as well, so "12 000" reads as 12000.
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString modelEquation(fitting::Model model, const GraphNames& n)
{
    switch (model) {
    case fitting::Model::Linear: return n.y + QStringLiteral(" = a·") + n.x;
    case fitting::Model::Affine: return n.y + QStringLiteral(" = a·") + n.x + QStringLiteral(" + b");
    case fitting::Model::Exponential: return n.y + QStringLiteral(" = A·e^(−") + n.x + QStringLiteral("/τ)");
    case fitting::Model::Power: return n.y + QStringLiteral(" = A·") + n.x + QStringLiteral("ⁿ");
    case fitting::Model::Sine: return n.y + QStringLiteral(" = A·sin(ω·") + n.x + QStringLiteral(" + φ) + c");
    }
    return {};
}

QString modelCaption(fitting::Model model)
{
    const GraphNames xy{QStringLiteral("x"), {}, QStringLiteral("y"), {}};
    switch (model) {
    case fitting::Model::Linear: return QStringLiteral("Linéaire : ") + modelEquation(model, xy);
    case fitting::Model::Affine: return QStringLiteral("Affine : ") + modelEquation(model, xy);
    case fitting::Model::Exponential: return QStringLiteral("Exponentielle : ") + modelEquation(model, xy);
    case fitting::Model::Power: return QStringLiteral("Puissance : ") + modelEquation(model, xy);
    case fitting::Model::Sine: return QStringLiteral("Sinusoïde : ") + modelEquation(model, xy);
    }
    return {};
}

QStringList parameterLines(const fitting::Fit& fit, const GraphNames& n)
{
    QStringList out;
    if (!fit.ok)
        return out;
    // Units are found by the parameter's name, so these strings must match the names the fit
    // gives; a name not listed falls to its model's last unit. For y in m and x in s, an affine
    // fit gives a in m/s and b in m.
    auto unitOf = [&](const std::string& name) -> QString {
        using fitting::Model;
        switch (fit.model) {
        case Model::Linear:
        case Model::Affine: return name == "a" ? unitQuotient(n.yUnit, n.xUnit) : n.yUnit;
        case Model::Exponential: return name == "A" ? n.yUnit : n.xUnit;
        case Model::Power: return {}; // A's unit depends on n; n has none
        case Model::Sine:
            if (name == "ω")
                return unitQuotient(QStringLiteral("rad"), n.xUnit);
            if (name == "φ")
                return QStringLiteral("rad");
            if (name == "T")
                return n.xUnit;
            return n.yUnit;
        }
        return {};
    };
    for (const fitting::Parameter& p : fit.parameters)
        out << withUnit(QString::fromStdString(p.name) + QStringLiteral(" = ") + measuredText(p.value, p.uncertainty),
                        unitOf(p.name));
    for (const fitting::Parameter& d : fit.derived) {
        const QString name = QString::fromStdString(d.name);
        // Any derived value other than t½ is written as 2π/ω, so a new kind of derived value needs
        // its own case here.
        const QString how = d.name == "t½" ? QStringLiteral(" = τ·ln 2") : QStringLiteral(" = 2π/ω");
        out << withUnit(name + how + QStringLiteral(" = ") + measuredText(d.value, d.uncertainty),
                        fit.model == fitting::Model::Sine ? n.xUnit : unitOf(d.name));
    }
    return out;
}

QString r2Text(double r2)
{
    if (!std::isfinite(r2))
        return QStringLiteral("R² : non défini");
    // Zeros are kept, so a perfect fit reads "R² = 1,0000".
    return QStringLiteral("R² = ") + fixedFrench(r2, 4, true);
}

} // namespace soravel
