#pragma once
// "Aide du clavier": every key of the window it is opened over, listed from
// that window's key table (the table the keys are bound from), the suite's
// keys first, then each control's. A list a reader walks with the arrows,
// then "Fermer"; Escape closes it too.

#include "shell/windows/suite_window.h"

class QListWidget;

namespace soravel {

class KeyboardHelpWindow : public SuiteWindow {
    Q_OBJECT
public:
    KeyboardHelpWindow(SuiteWindow* listed, QWidget* parent = nullptr);

    // Lists the keys of `window` as its table holds them now.
    void list(SuiteWindow* window);
    QListWidget* keyList() const { return m_list; }
    // The lines listed: "keys : what they do", each scope's title before its rows.
    QStringList lines() const;
    QString summary() const override;

private:
    QListWidget* m_list;
};

} // namespace soravel
