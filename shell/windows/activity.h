#pragma once
// How an activity describes itself to the catalogue: its window's name,
// caption, design size, background and closing rule, the factory that makes
// the window, and the demonstration states the snapshot tool can show.
// Each activity folder defines one function returning its Activity in its
// activity.cpp; the application lists those functions (no static
// self-registration: a static library drops objects nothing references).

#include <functional>
#include <vector>

#include "shell/windows/activity_window.h"

namespace soravel {

// A state worth looking at, reached by driving the window as a user would.
// `run` is called once the window is shown at its final size.
struct ActivityDemo {
    QString name;     // e.g. "decay-run"
    QString summary;  // one line, for the snapshot tool's usage text
    std::function<void(SuiteWindow* window)> run;
};

// What a listener hears of one of the activity's windows (the main window or
// a secondary one, by its object name): F1's summary of the scene as it is
// now, and what a press of a control says once its handler has run (a run
// started: "Satellite lancé"), said once, by the user's action only.
struct SpokenControl {
    QString control; // a button, check box or menu entry, by object name
    std::function<QString(const SuiteWindow* window)> said;
};
struct SpokenWindow {
    QString windowName;
    std::function<QString(const SuiteWindow* window)> summary;
    std::vector<SpokenControl> controls;
};

struct Activity {
    ActivityInfo info;
    // Makes the window; empty: an empty activity window of the design size.
    std::function<SuiteWindow*(const ActivityInfo& info, QWidget* parent)> make;
    std::vector<ActivityDemo> demos;
    std::vector<SpokenWindow> speech;
};

// What summaries read of their window, by object name: what a control shows
// as F2 says it ("Masse : 5 kg"), a caption or a text as shown, whether a
// timer runs (the keys every summary ends with: commonKeysHint).
QString spokenFigureOf(const SuiteWindow* w, const QString& control);
QString shownTextOf(const SuiteWindow* w, const QString& control);
bool timerRuns(const SuiteWindow* w, const QString& timer);

// Most activity windows fill a 1024 x 768 screen below their menu bar.
inline constexpr QSizeF kFullScreenTwips{15240, 10365};

// The two closing boxes of the activities (title "Quitter").
ClosingRule yesNoCancelClosing(const QString& entry, const QString& text, const QString& insideMenu = {});
ClosingRule okCancelClosing(const QString& text);

// The system colours an activity's background may follow (the desktop's scheme).
QColor systemColour(QPalette::ColorRole role);

// The window an activity makes, its own class or an empty form of its size.
SuiteWindow* makeActivityWindow(const Activity& activity, QWidget* parent);

} // namespace soravel
