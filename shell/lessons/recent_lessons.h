#pragma once
// The last lesson files opened, kept in the user's settings of the suite
// (~/.config/Soravel/soravel.conf), so that every run of the suite by the same
// user offers them.

#include <QStringList>

namespace soravel {

// The newest first, five at most, as absolute paths.
QStringList recentLessons();
// `path` first (absolute), the oldest beyond five dropped.
void rememberLesson(const QString& path);
// Returns whether `path` was among them.
bool forgetLesson(const QString& path);

} // namespace soravel
