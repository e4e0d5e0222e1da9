#pragma once
// Every window the suite shows, one after the other: the home window, About,
// each activity of the catalogue (in its load state, then in each state it
// demonstrates, unless told not to), the windows they open and, when asked,
// each activity's help window. `visit` sees each one shown; it may resize it.
// Scripted dialogs must be installed by the caller.

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <functional>

#include "app/catalogue.h"
#include "shell/forms/design_form.h"
#include "shell/windows/help_window.h"
#include "waves/progressive/progressive_window.h"

namespace soravel::test {

// The form or frame (a group box) that placed `w`, or null: what stands
// inside a surface, a list or a scroll area is theirs to place.
inline QWidget* holderOf(const QWidget* w)
{
    QWidget* parent = w->parentWidget();
    return parent && (dynamic_cast<DesignContainer*>(parent) || qobject_cast<QGroupBox*>(parent)) ? parent : nullptr;
}

struct WindowWalk {
    bool help = false;  // each activity's help window too
    bool demos = true;  // each state an activity demonstrates
    // Called on each activity window as it opens, before a demonstration
    // runs in it: a window sized here is seen in the state the
    // demonstration left (a resize after it may start a drawing again).
    std::function<void(SuiteWindow*)> opened = {};
};

inline void everyWindow(const std::function<void(QWidget*)>& visit, WindowWalk walk = {})
{
    HomeWindow home(catalogueEntries());
    home.show();
    visit(&home);
    SuiteWindow* about = home.openAbout();
    visit(about);
    about->hide();
    const auto& all = activities();
    for (size_t i = 0; i < home.entryLabels().size(); ++i) {
        auto look = [&](SuiteWindow* w) {
            visit(w);
            for (SuiteWindow* opened : w->findChildren<SuiteWindow*>())
                if (opened->isVisible())
                    visit(opened);
        };
        SuiteWindow* w = home.openEntry(i);
        if (walk.opened)
            walk.opened(w);
        look(w);
        if (auto* wave = qobject_cast<ProgressiveWaveWindow*>(w)) {
            wave->openOptions();
            visit(wave->optionsDialog());
            wave->optionsDialog()->hide();
        }
        if (walk.help)
            for (QAction* entry : w->findChildren<QAction*>())
                if (entry->text() == QStringLiteral("?")) {
                    entry->trigger();
                    for (HelpWindow* help : w->findChildren<HelpWindow*>())
                        if (help->isVisible()) {
                            visit(help);
                            help->hide();
                        }
                }
        for (SuiteWindow* d : w->findChildren<SuiteWindow*>())
            d->hide();
        w->hide();
        const Activity* a = activity(w->objectName());
        for (size_t d = 0; walk.demos && a && d < a->demos.size() && i < all.size(); ++d) {
            SuiteWindow* shown = home.openEntry(i);
            if (walk.opened)
                walk.opened(shown);
            a->demos[d].run(shown);
            QCoreApplication::processEvents();
            look(shown);
            for (SuiteWindow* opened : shown->findChildren<SuiteWindow*>())
                opened->hide();
            shown->hide();
        }
    }
}

} // namespace soravel::test
