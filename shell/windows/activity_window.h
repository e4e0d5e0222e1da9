#pragma once
// An activity window: a suite window with the closing protocol every activity
// shares (its quit entry asks for confirmation in a box titled "Quitter"; the
// accepting answer hides the window and the home window repaints).

#include <QColor>
#include <QMenu>

#include "shell/windows/suite_window.h"

namespace soravel {

struct ClosingRule {
    QString quitEntry;   // menu caption, "&" marks the access key
    QString insideMenu;  // empty: the entry stands on the menu bar itself
    QString text;        // the confirmation text
    Buttons buttons = Buttons::YesNoCancel;
    Answer accept = Answer::Yes;
};

// What the catalogue knows of an activity window.
struct ActivityInfo {
    QString windowName;  // e.g. "Bancoptique1"
    QString caption;
    QSizeF designTwips;
    QColor background;   // invalid: the system button-face colour
    ClosingRule closing;
};

class ActivityWindow : public SuiteWindow {
    Q_OBJECT
public:
    explicit ActivityWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    const ActivityInfo& info() const { return m_info; }
    QAction* quitAction() const { return m_quit; }
    // The menu holding the quit entry, when it is not on the menu bar itself.
    QMenu* quitMenu() const { return m_quitMenu; }

    // The quit entry's handler: asks, and closes on the accepting answer.
    // Returns whether the window was closed.
    bool requestQuit();

private:
    ActivityInfo m_info;
    QAction* m_quit = nullptr;
    QMenu* m_quitMenu = nullptr;
};

} // namespace soravel
