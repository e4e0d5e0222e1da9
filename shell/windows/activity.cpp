/*
 * Builds closing rules, whose accepted answer requestQuit compares with the user's, and turns an
 * Activity into a window.
 */
#include "shell/windows/activity.h"

#include <QApplication>
#include <QPalette>

namespace soravel {

ClosingRule yesNoCancelClosing(const QString& entry, const QString& text, const QString& insideMenu)
{
    // The menu precedes the text here, unlike in the parameters; an empty menu puts the entry
    // directly on the bar.
    return {entry, insideMenu, text, Buttons::YesNoCancel, Answer::Yes};
}

ClosingRule okCancelClosing(const QString& text)
{
    return {QStringLiteral("Quitter"), QString(), text, Buttons::OkCancel, Answer::Ok};
}

QColor systemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

SuiteWindow* makeActivityWindow(const Activity& activity, QWidget* parent)
{
    if (activity.make)
        return activity.make(activity.info, parent);
    return new ActivityWindow(activity.info, parent);
}

} // namespace soravel
