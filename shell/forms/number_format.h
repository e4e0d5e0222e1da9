#pragma once
// The suite's number texts as Qt strings, for labels and text boxes.

#include <QString>

#include "shell/core/number_text.h"

namespace soravel {

inline QString numberQText(double v) { return QString::fromStdString(numberText(v)); }
// Rounded to `decimals` (halves to even) first, then shown.
inline QString roundedText(double v, int decimals) { return numberQText(roundHalfEven(v, decimals)); }

} // namespace soravel
