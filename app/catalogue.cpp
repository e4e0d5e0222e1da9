#include "app/catalogue.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include "matter/decay_window.h"
#include "optics/bench_window.h"
#include "waves/progressive_window.h"
#include "shell/fonts.h"

namespace soravel {

namespace {

// Most activity windows fill a 1024 x 768 screen below their menu bar.
const QSizeF kFullScreen(15240, 10365);

ClosingRule yesNoCancel(const char* entry, const char* text, const char* inside = "")
{
    return {QString::fromUtf8(entry), QString::fromUtf8(inside), QString::fromUtf8(text), Buttons::YesNoCancel,
            Answer::Yes};
}

ClosingRule okCancel(const char* text)
{
    return {QStringLiteral("Quitter"), QString(), QString::fromUtf8(text), Buttons::OkCancel, Answer::Ok};
}

std::vector<ActivityInfo> makeInfos()
{
    const QPalette pal = QApplication::palette();
    const QColor buttonFace = pal.color(QPalette::Button);
    return {
        {QStringLiteral("Equilibrechimique1"), QStringLiteral("Modèle d'une transformation chimique"),
         QSizeF(15240, 10335), buttonFace,
         yesNoCancel("&Quitter", "Voulez-vous quitter << Equilibre Chimique >> ?")},
        {QStringLiteral("bulle"), QStringLiteral("Un gaz dans un bain thermostaté"), QSizeF(14010, 9405),
         QColor(0, 0, 0), okCancel("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?")},
        {QStringLiteral("piston"), QStringLiteral("Piston soumis à une pression constante"), QSizeF(13980, 9330),
         pal.color(QPalette::Midlight),
         okCancel("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?")},
        {QStringLiteral("Ondeprogressive1"), QStringLiteral("Propagation d'une onde progressive le long d'une corde."),
         QSizeF(15240, 10365), pal.color(QPalette::Mid),
         yesNoCancel("&Quitter", "Voulez-vous quitter << Onde progressive >> ?")},
        {QStringLiteral("Bancoptique1"), QStringLiteral("SIMULATION D'UN BANC D'OPTIQUE"), kFullScreen, buttonFace,
         yesNoCancel("&Quitter", "Voulez-vous quitter << Banc d'optique >> ?", "&Fichier")},
        {QStringLiteral("Inertie1"), QStringLiteral(" La découverte du principe d'inertie"), kFullScreen,
         QColor(192, 192, 192), yesNoCancel("&Quitter", "Voulez-vous quitter << Petit jeux sur l'inertie ? >>")},
        {QStringLiteral("satellitechutelibre1"), QStringLiteral("chute libre ou satellisation ?"), kFullScreen,
         QColor(192, 192, 255), yesNoCancel("&Quitter", "Voulez-vous quitter << Satellisation ou chute libre ? >>")},
        {QStringLiteral("additionsinus1"), QStringLiteral("La magie des signaux sinusoïdaux"), QSizeF(15240, 9285),
         buttonFace, yesNoCancel("&Quitter", "Voulez-vous quitter << Composition de sinusoïdes ? >>")},
        {QStringLiteral("Gravintro"), QStringLiteral("Mouvements des satellites"), kFullScreen,
         pal.color(QPalette::Window), yesNoCancel("&Quitter", "Voulez-vous quitter << Mouvements des satellites >> ?")},
        {QStringLiteral("Harmoniques"), QStringLiteral("Les modes propres d'une corde tendue"), QSizeF(15240, 10350),
         buttonFace, yesNoCancel("Quitter", "Voulez-vous quitter << Modes propres d'une guitare >> ?")},
        {QStringLiteral("désintégration"), QStringLiteral("DESINTEGRATION DES NOYAUX"), QSizeF(15240, 10530),
         buttonFace, okCancel("Voulez-vous quitter << Désintégration des noyaux >> ?")},
    };
}

// The window of an activity: its own class where it has one, otherwise an
// empty form of its design size and background.
WindowSlot::Factory factoryFor(const ActivityInfo& info)
{
    if (info.windowName == QStringLiteral("Ondeprogressive1"))
        return [info](QWidget* parent) -> SuiteWindow* { return new ProgressiveWaveWindow(info, parent); };
    if (info.windowName == QStringLiteral("Bancoptique1"))
        return [info](QWidget* parent) -> SuiteWindow* { return new BenchWindow(info, parent); };
    if (info.windowName == QStringLiteral("désintégration"))
        return [info](QWidget* parent) -> SuiteWindow* { return new DecayWindow(info, parent); };
    return [info](QWidget* parent) -> SuiteWindow* { return new ActivityWindow(info, parent); };
}

} // namespace

const std::vector<ActivityInfo>& activityInfos()
{
    static const std::vector<ActivityInfo> infos = makeInfos();
    return infos;
}

const ActivityInfo* activityInfo(const QString& windowName)
{
    for (const auto& info : activityInfos())
        if (info.windowName == windowName)
            return &info;
    return nullptr;
}

std::vector<CatalogueEntry> catalogueEntries()
{
    struct Row {
        const char* entry;
        const char* caption;
        QPointF pos;
        QSizeF box;
        bool centred;
        const char* level;
        const char* levelCaption;
        QPointF levelPos;
        const char* window;
    };
    static const Row rows[] = {
        {"Label1", "Du microscopique au macroscopique (modèle d'une transformation chimique)", {1440, 2760},
         {4185, 480}, true, "Label11(2)", "(Terminale S)", {6120, 2880}, "Equilibrechimique1"},
        {"Label14", "L'agitation moléculaire dans un gaz", {1410, 3720}, {}, true, "Label11(9)", "(Seconde)",
         {6240, 3720}, "bulle"},
        {"Label15", "Interprétation microscopique de la pression d'un gaz", {600, 4440}, {}, true, "Label11(10)",
         "(Seconde)", {6240, 4440}, "piston"},
        {"Label2", "Les ondes progressives le long d'une corde", {7800, 2760}, {}, true, "Label11(0)",
         "(Terminale S)", {12960, 2760}, "Ondeprogressive1"},
        {"Label3", "Simulation d'un banc d'optique", {7800, 3480}, {}, true, "Label11(1)",
         "(Première et Terminale S)", {12000, 3480}, "Bancoptique1"},
        {"Label6", "Petit jeu sur l'inertie", {7800, 4200}, {}, false, "Label11(6)",
         "(Seconde, Première et Terminale S)", {11040, 4200}, "Inertie1"},
        {"Label7", "Chute libre ou satellisation ?", {7800, 4920}, {}, false, "Label11(5)",
         "(Seconde et Terminale S)", {11880, 4920}, "satellitechutelibre1"},
        {"Label8", "Composition de sinusoïdes", {7800, 5640}, {}, false, "Label11(4)", "(Terminale S spécialité)",
         {12120, 5640}, "additionsinus1"},
        {"Label10", "Mouvements des satellites", {7800, 6360}, {}, false, "Label11(3)", "(Seconde et Terminale S)",
         {12120, 6360}, "Gravintro"},
        {"Label22", "Les modes propres d'une corde de guitare", {7800, 7080}, {}, true, "Label11(7)",
         "(Terminale S spécialité)", {12360, 7080}, "Harmoniques"},
        {"Label13", "Désintégration de noyaux", {7800, 7800}, {}, false, "Label11(8)", "(Terminale S)",
         {11040, 7800}, "désintégration"},
    };
    std::vector<CatalogueEntry> entries;
    for (const Row& r : rows) {
        CatalogueEntry e;
        e.entryName = QString::fromUtf8(r.entry);
        e.caption = QString::fromUtf8(r.caption);
        e.position = r.pos;
        e.box = r.box;
        e.centred = r.centred;
        // The decay entry keeps the standard arrow, although it opens like the others.
        e.customPointer = e.entryName != QStringLiteral("Label13");
        e.levelName = QString::fromUtf8(r.level);
        e.levelCaption = QString::fromUtf8(r.levelCaption);
        e.levelPosition = r.levelPos;
        e.windowName = QString::fromUtf8(r.window);
        e.make = factoryFor(*activityInfo(e.windowName));
        entries.push_back(std::move(e));
    }
    return entries;
}

void prepareApplication()
{
    installFontSubstitutions();
    QApplication::setApplicationName(QStringLiteral("Soravel"));
    QApplication::setFont(sansSerif(8.25));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/soravel.svg")));
}

} // namespace soravel
