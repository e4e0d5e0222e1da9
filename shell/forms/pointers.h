#pragma once
// The suite's own mouse pointer (a pointing hand), shown over the catalogue
// entries and wherever an activity asks for it.

#include <QCursor>

namespace soravel {

QCursor suitePointer();

} // namespace soravel
