#pragma once
// How numbers become text and text becomes numbers everywhere in the suite.
// These rules are part of what the pupil sees (" .25", "-.5"), so every window
// goes through them instead of the C++ or Qt defaults.

#include <string>
#include <string_view>

namespace soravel {

// A non-negative number is preceded by one blank, a negative one by "-"; the
// full stop is the decimal separator; no zero before the point (" .25");
// 15 significant digits at most, trailing zeros dropped; magnitudes >= 1e15
// or below 1e-4 take the exponent form (" 1.5E+20", " 2E-05").
std::string numberText(double value);

// How many NaN the two formatters above and below were given since the
// program started. They print one as 0, which a pupil cannot tell from a
// real 0: a driver of random events checks that no window ever hands one over.
int notANumberFormatted();

// The result of reading a typed text. `fits` is false when the text holds a
// number too large for a double ("1e400"): the value is then 0 and callers
// keep their previous value instead of handing an infinity to a view.
struct NumberReading {
    double value = 0.0;
    bool fits = true;
    bool negative = false; // the sign of a number that does not fit

    // The value, or the largest double of the typed sign when it does not
    // fit: for a check that must refuse "1e400" as too large with its own
    // message rather than take it for 0.
    double valueOrLimit() const;
};

// The longest leading decimal number (sign, digits, one point, optional
// exponent) with blanks anywhere skipped; reading stops at the first other
// character, so "1,5" reads 1; empty or non-numeric text reads 0.
// Never fails, never yields NaN or infinity.
NumberReading numberReading(std::string_view text);

// Rounds to `decimals` decimals, halves to even (0.125 -> 0.12 at 2 decimals,
// within the limits of binary doubles).
double roundHalfEven(double value, int decimals);

// Conversion of a real to a whole number: nearest, halves to even.
long long wholeRound(double value);

// A number as the regional settings write it: no leading blank, a zero before
// the point, the given decimal separator (a comma on a French system).
std::string regionalDecimalText(double value, char decimalSeparator = ',');

} // namespace soravel
