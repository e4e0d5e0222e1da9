#pragma once
// The way into the superposition of two waves (window "Ondeprogressive3"),
// which the progressive wave opens from its menu: made as a child window of
// `parent`, not yet loaded (a WindowSlot loads it at its first opening).

class QWidget;

namespace soravel {

class SuiteWindow;

SuiteWindow* makeSuperpositionWindow(QWidget* parent);

} // namespace soravel
