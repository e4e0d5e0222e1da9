#pragma once
// "A propos": the title, the version, the notice that the suite is free, and
// the screen it needs.

#include "shell/windows/suite_window.h"

class QPushButton;

namespace soravel {

class AboutWindow : public SuiteWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    QPushButton* okButton() const { return m_ok; }
    QString summary() const override;

private:
    QPushButton* m_ok;
};

} // namespace soravel
