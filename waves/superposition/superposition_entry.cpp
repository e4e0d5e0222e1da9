// The superposition's way in, for the progressive wave (declared in waves/common).
#include "waves/common/superposition_entry.h"

#include "waves/superposition/superposition_window.h"

namespace soravel {

SuiteWindow* makeSuperpositionWindow(QWidget* parent) { return new SuperpositionWindow(parent); }

} // namespace soravel
