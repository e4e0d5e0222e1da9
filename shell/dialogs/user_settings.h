#pragma once
// The user's settings of the suite (the last lessons opened, the folder a file
// dialog opens in): one file in the user's own configuration folder on every
// system, never the registry, so a teacher can find, copy or remove it:
// ~/.config/Soravel/soravel.conf on Linux, %APPDATA%\Soravel\soravel.ini on
// Windows.

#include <QSettings>

namespace soravel {

QSettings userSettings();

} // namespace soravel
