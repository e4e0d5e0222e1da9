#include "shell/windows/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace soravel {

bool installFrenchTranslations()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Once per application, however many times the suite is prepared (tests do it per case).
    if (app->property("soravelFrench").toBool())
        return true;
    // The standard dialogs' dates, sizes and file kinds follow the default
    // locale: French, whatever the session's language.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    app->setProperty("soravelFrench", true);
    return true;
}

} // namespace soravel
