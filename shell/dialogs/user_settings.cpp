/*
 * Opens the same INI file afresh at each call; QSettings cannot be copied, so the return relies on
 * C++17 building it in place.
 */
#include "shell/dialogs/user_settings.h"

namespace soravel {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Soravel"), QStringLiteral("soravel"));
}

} // namespace soravel
