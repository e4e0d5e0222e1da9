#include "shell/core/number_text.h"

#include <atomic>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdio>
#include <cstdlib>

namespace soravel {
namespace {

// The 15 significant digits of |value| (trailing zeros removed) and the
// decimal exponent of the first digit, after rounding to 15 digits.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double magnitude)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    Digits d;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Digits laid out in fixed notation, with `pointSeparator` and an optional
// zero before the point.
std::string fixedForm(const Digits& d, char pointSeparator, bool leadingZero)
{
    std::string out;
    if (d.exponent < 0) {
        if (leadingZero)
            out += '0';
        out += pointSeparator;
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    const auto intDigits = static_cast<size_t>(d.exponent) + 1;
    if (d.digits.size() <= intDigits) {
        out = d.digits;
        out.append(intDigits - d.digits.size(), '0');
    } else {
        out = d.digits.substr(0, intDigits);
        out += pointSeparator;
        out += d.digits.substr(intDigits);
    }
    return out;
}

std::string exponentForm(const Digits& d)
{
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

namespace {
std::atomic<int> g_notANumber{0};
} // namespace

int notANumberFormatted() { return g_notANumber.load(); }

// What every number form writes for a NaN (counted, shown as 0: never
// produced by the models, kept printable all the same), zero and an
// infinity (not nothing: the largest the form writes); `plus` is the sign a
// positive number takes. Nothing for any other number.
namespace {
std::optional<std::string> specialText(double value, const std::string& plus)
{
    if (std::isnan(value)) {
        ++g_notANumber;
        return plus + "0";
    }
    if (value == 0.0)
        return plus + "0";
    if (std::isinf(value))
        return (value < 0 ? "-" : plus) + "1E+308";
    return std::nullopt;
}
} // namespace

std::string numberText(double value)
{
    if (auto special = specialText(value, " "))
        return *special;
    const std::string sign = value < 0 ? "-" : " ";
    const Digits d = significantDigits(std::fabs(value));
    if (d.exponent >= 15 || d.exponent < -4)
        return sign + exponentForm(d);
    return sign + fixedForm(d, '.', false);
}

std::string regionalDecimalText(double value, char decimalSeparator)
{
    if (auto special = specialText(value, ""))
        return *special;
    const std::string sign = value < 0 ? "-" : "";
    const Digits d = significantDigits(std::fabs(value));
    if (d.exponent >= 15 || d.exponent < -4) {
        std::string e = exponentForm(d);
        for (char& c : e)
            if (c == '.')
                c = decimalSeparator;
        return sign + e;
    }
    return sign + fixedForm(d, decimalSeparator, true);
}

NumberReading numberReading(std::string_view text)
{
    // Collect the accepted characters, blanks skipped, then let strtod do the
    // arithmetic on a clean ASCII copy (independent of the C locale's point).
    std::string clean;
    size_t i = 0;
    const size_t n = text.size();
    auto skipBlanks = [&] { while (i < n && isBlank(text[i])) ++i; };

    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        clean += text[i++];
        skipBlanks();
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            clean += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            clean += c;
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return {};
    // Optional exponent: E or D (either case), sign, digits. Taken only when
    // digits follow, otherwise the mantissa alone is the number.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        while (j < n && isBlank(text[j])) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expDigit = false;
        for (; j < n; ++j) {
            if (isBlank(text[j]))
                continue;
            if (!isDigit(text[j]))
                break;
            expDigit = true;
            exponent += text[j];
        }
        if (expDigit)
            clean += exponent;
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(clean.c_str(), &end);
    if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0))
        return {0.0, false, v < 0};
    // Underflow ("1e-400") reads as the nearest double, 0 or a denormal: it fits.
    return {v == 0.0 ? 0.0 : v, true};
}

double NumberReading::valueOrLimit() const
{
    if (fits)
        return value;
    const double limit = std::numeric_limits<double>::max();
    return negative ? -limit : limit;
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return std::nearbyint(scaled) / scale;
}

long long wholeRound(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return 9200000000000000000LL;
    if (value <= -9.2e18)
        return -9200000000000000000LL;
    return static_cast<long long>(std::nearbyint(value));
}

} // namespace soravel
