#pragma once
// What the keyboard-only tests share: keys sent to whatever has the focus,
// Tab until a control is reached, and what a listener hears of a control.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "app/catalogue.h"
#include "shell/forms/timer.h"

namespace soravel::test {

inline QWidget* focused() { return QApplication::focusWidget(); }

inline void press(Qt::Key key, int times = 1, Qt::KeyboardModifiers mods = {})
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(focused(), key, mods);
}

// Tab from the focused control until `target` has the focus; false when
// `limit` presses never land on it.
inline bool tabTo(const QWidget* target, int limit = 80)
{
    for (int i = 0; i < limit && focused() != target; ++i)
        press(Qt::Key_Tab);
    return focused() == target;
}

inline void activate(QWidget* w)
{
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

inline QString heard(const QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return a ? a->text(what) : QString();
}
inline QString heardName(const QWidget* w) { return heard(w, QAccessible::Name); }
inline QString heardValue(const QWidget* w) { return heard(w, QAccessible::Value).simplified(); }
inline QString heardPurpose(const QWidget* w) { return heard(w, QAccessible::Description); }

// Ticks of a timer as it would run on its own: none while it is stopped.
inline void run(Timer* timer, int ticks)
{
    for (int i = 0; i < ticks && timer->isTicking(); ++i)
        timer->fire();
}

// The activity of window `windowName` opened from the home window, shown
// and active, by Tab to its entry and Enter, and made active with its opening
// focus; null when Tab never lands on the entry.
inline SuiteWindow* openFromHome(HomeWindow& home, const QString& windowName)
{
    home.show();
    activate(&home);
    const std::vector<CatalogueEntry> entries = catalogueEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].windowName != windowName)
            continue;
        if (!tabTo(home.entryLabels()[i]))
            return nullptr;
        press(Qt::Key_Return);
        SuiteWindow* window = home.slot(i).window();
        if (window)
            activate(window);
        return window;
    }
    return nullptr;
}

} // namespace soravel::test
