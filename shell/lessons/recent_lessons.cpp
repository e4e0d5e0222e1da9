/*
 * Keeps the list as one value in the user's settings; each change reads it, edits the copy and
 * writes it back whole. Paths are compared as absolute text, without resolving links.
 */
#include "shell/lessons/recent_lessons.h"
#include "shell/dialogs/user_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace soravel {

namespace {

constexpr int kRecentLessons = 5;
const QString kRecentKey = QStringLiteral("lecons/recentes");


} // namespace

QStringList recentLessons() { return userSettings().value(kRecentKey).toStringList(); }

void rememberLesson(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentLessons();
    // Removed before it is put in front, so a reopened lesson moves up: A, B, C becomes C, A, B.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentLessons)
        recent.removeLast();
    userSettings().setValue(kRecentKey, recent);
}

bool forgetLesson(const QString& path)
{
    QStringList recent = recentLessons();
    if (recent.removeAll(QFileInfo(path).absoluteFilePath()) == 0)
        return false;
    userSettings().setValue(kRecentKey, recent);
    return true;
}

} // namespace soravel
