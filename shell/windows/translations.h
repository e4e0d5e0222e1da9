#pragma once
// The standard dialogs (file dialogs, their overwrite question, buttons the
// suite does not name itself) speak French like the rest of the suite.

namespace soravel {

// Makes French the default locale (the standard dialogs' dates, sizes and
// file kinds), then installs Qt's own French translations when the system has
// them (Debian's qt6-translations-l10n); returns whether it did. Without them
// the standard dialogs' own words stay in English.
bool installFrenchTranslations();

} // namespace soravel
