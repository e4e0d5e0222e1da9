#pragma once
// The standard dialogs (file dialogs, their overwrite question, buttons the
// suite does not name itself) speak French like the rest of the suite.

namespace soravel {

// Installs Qt's own French translations when the system has them (Debian's
// qt6-translations-l10n); returns whether it did. Without them the standard
// dialogs stay in English and nothing else changes.
bool installFrenchTranslations();

} // namespace soravel
