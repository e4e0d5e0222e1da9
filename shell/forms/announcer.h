#pragma once
// What the suite says unprompted to a screen reader: a change the user caused
// (a run started, a focused button's new caption, a cursor moved, the figures
// asked for). Qt 6.4 has no announcement event, and the event it sends when a
// name changes carries the object, not the text, so a reader says nothing of
// it; a reader does speak a notification as it shows. Each top-level window
// keeps one hidden widget of the Notification role whose name is the
// message: showing it says the message (again, for a repeated text); it hides
// itself a little later.
//
// One user action says one message at most: the messages given while an
// action is handled are held, and the one said at its end is the last
// explicit one followed by the focused button's new caption ("Satellite
// lancé. STOP"), or that caption alone. Nothing is said from a
// timer's tick, nor for a window not shown (a lesson applied to a fresh one).

#include <QString>
#include <vector>

class QWidget;

namespace soravel {

enum class Spoken {
    Caption, // a focused button's caption changed: said unless the action says more
    Action,  // what the action did ("Satellite lancé"), the figures asked for
};

// Holds `text` to be said through `window`'s window at the end of the action.
void announce(QWidget* window, const QString& text, Spoken kind = Spoken::Action);

// Says the held message now (the end of an action runs it; tests may too).
void flushAnnouncements();

// Watches user input so that a focused button whose caption the action
// changed says its new caption. Idempotent; suite windows install it.
void installAnnouncer();

// What was said, for tests (no screen reader in unit tests): the window's
// object name and the text, in order.
struct Announcement {
    QString window;
    QString text;
};
const std::vector<Announcement>& announcements();
void clearAnnouncements();

} // namespace soravel
