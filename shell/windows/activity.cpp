/*
 * Turns an activity's description into a live window and gives spoken summaries their readers. The
 * summaries and spoken controls are registered under each window's name first, and the window is
 * made after that, by the activity's own factory or as a plain ActivityWindow. The readers look a
 * control up by object name, and a name that is not found gives an empty string or false.
 */
#include "shell/windows/activity.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTextDocumentFragment>

#include "shell/forms/announcer.h"
#include "shell/forms/caption_text.h"
#include "shell/forms/spoken_figures.h"
#include "shell/forms/timer.h"

namespace soravel {

ClosingRule yesNoCancelClosing(const QString& entry, const QString& text, const QString& insideMenu)
{
    // ClosingRule lists insideMenu before text, while the parameters come the other way round;
    // both are strings, so a swap would still compile.
    return {entry, insideMenu, text, Buttons::YesNoCancel, Answer::Yes};
}

ClosingRule okCancelClosing(const QString& text)
{
    return {QStringLiteral("Quitter"), QString(), text, Buttons::OkCancel, Answer::Ok};
}

QColor systemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

SuiteWindow* makeActivityWindow(const Activity& activity, QWidget* parent)
{
    for (const SpokenWindow& spoken : activity.speech) {
        if (spoken.summary)
            registerSummary(spoken.windowName, spoken.summary);
        if (!spoken.controls.empty())
            registerSpokenControls(spoken.windowName, [controls = spoken.controls](SuiteWindow* w) {
                // The callback holds its own copy of the controls and does not depend on
                // `activity` after this call.
                for (const SpokenControl& c : controls) {
                    const auto say = [w, said = c.said] { announce(w, said(w)); };
                    // Connected after the window's own handlers: said once they ran.
                    if (auto* b = w->findChild<QAbstractButton*>(c.control))
                        QObject::connect(b, &QAbstractButton::clicked, w, say);
                    else if (auto* a = w->findChild<QAction*>(c.control))
                        QObject::connect(a, &QAction::triggered, w, say);
                }
            });
    }
    if (activity.make)
        return activity.make(activity.info, parent);
    return new ActivityWindow(activity.info, parent);
}

QString spokenFigureOf(const SuiteWindow* w, const QString& control)
{
    auto* c = w->findChild<QWidget*>(control);
    return c ? spokenFigure(c) : QString();
}

QString shownTextOf(const SuiteWindow* w, const QString& control)
{
    // A null result fails each cast below, so an unknown name ends at the empty string.
    QWidget* c = w->findChild<QWidget*>(control);
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return withoutAccessKey(b->text()).simplified();
    // Markup is dropped before the text is spoken: "<b>5</b> kg" reads "5 kg".
    if (auto* l = qobject_cast<QLabel*>(c))
        return (Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text())
            .simplified();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text().simplified();
    if (auto* list = qobject_cast<QComboBox*>(c))
        return list->currentText().simplified();
    if (auto* bar = qobject_cast<QAbstractSlider*>(c))
        return QString::number(bar->value());
    return {};
}

bool timerRuns(const SuiteWindow* w, const QString& timer)
{
    const auto* t = w->findChild<Timer*>(timer);
    // An enabled timer with an interval of 0 counts as stopped.
    return t && t->isEnabled() && t->interval() > 0;
}


} // namespace soravel
