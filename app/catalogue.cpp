/*
 * Holds the home window's rows as a constant table and joins them to the activities that
 * builtActivities() reports, with the window name as key. The joined list is built on first use,
 * in the rows' order, and then serves both the lookups by name and the home window's entries. Each
 * entry carries its row's texts and positions plus a factory that makes the matching activity's
 * window on demand. The application-wide setup also sits here, and must run once a QApplication
 * exists and before the first window.
 */
#include "app/catalogue.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "app/activities.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/fonts.h"
#include "shell/forms/suite_style.h"
#include "shell/windows/translations.h"

namespace soravel {

namespace {

// One row of the home window: the entry, its level label and the window it opens.
struct Row {
    const char* entry;
    const char* caption;
    QPointF pos;  // twips
    QSizeF box;   // empty: auto-sized to the caption
    bool centred;
    const char* level;
    const char* levelCaption;
    QPointF levelPos;
    // Must equal the info.windowName of a built activity exactly, case and accents included; a
    // mismatch ends the program when the list is first built.
    const char* window;
};

// Left column (chemistry) top to bottom, then the right column (physics).
const Row kRows[] = {
    {"Label1", "Du microscopique au macroscopique (modèle d'une transformation chimique)", {1440, 2760},
     {4185, 480}, true, "Label11(2)", "(Terminale S)", {6120, 2880}, "Equilibrechimique1"},
    {"Label14", "L'agitation moléculaire dans un gaz", {1410, 3720}, {}, true, "Label11(9)", "(Seconde)",
     {6240, 3720}, "bulle"},
    {"Label15", "Interprétation microscopique de la pression d'un gaz", {600, 4440}, {}, true, "Label11(10)",
     "(Seconde)", {6240, 4440}, "piston"},
    {"Label2", "Les ondes progressives le long d'une corde", {7800, 2760}, {}, true, "Label11(0)", "(Terminale S)",
     {12960, 2760}, "Ondeprogressive1"},
    {"Label3", "Simulation d'un banc d'optique", {7800, 3480}, {}, true, "Label11(1)", "(Première et Terminale S)",
     {12000, 3480}, "Bancoptique1"},
    {"Label6", "Petit jeu sur l'inertie", {7800, 4200}, {}, false, "Label11(6)", "(Seconde, Première et Terminale S)",
     {11040, 4200}, "Inertie1"},
    {"Label7", "Chute libre ou satellisation ?", {7800, 4920}, {}, false, "Label11(5)", "(Seconde et Terminale S)",
     {11880, 4920}, "satellitechutelibre1"},
    {"Label8", "Composition de sinusoïdes", {7800, 5640}, {}, false, "Label11(4)", "(Terminale S spécialité)",
     {12120, 5640}, "additionsinus1"},
    {"Label10", "Mouvements des satellites", {7800, 6360}, {}, false, "Label11(3)", "(Seconde et Terminale S)",
     {12120, 6360}, "Gravintro"},
    {"Label22", "Les modes propres d'une corde de guitare", {7800, 7080}, {}, true, "Label11(7)",
     "(Terminale S spécialité)", {12360, 7080}, "Harmoniques"},
    {"Label13", "Désintégration de noyaux", {7800, 7800}, {}, false, "Label11(8)", "(Terminale S)", {11040, 7800},
     "désintégration"},
};

// Every row's activity, in the rows' order.
std::vector<Activity> makeActivities()
{
    const std::vector<Activity> known = builtActivities();
    std::vector<Activity> ordered;
    for (const Row& r : kRows) {
        // The table holds UTF-8 bytes, so a name such as "désintégration" has to be decoded as
        // UTF-8 to match.
        const QString window = QString::fromUtf8(r.window);
        const auto it = std::find_if(known.begin(), known.end(),
                                     [&](const Activity& a) { return a.info.windowName == window; });
        // qFatal does not return, so the end iterator is never dereferenced below, and a wrong row
        // shows up at once instead of when a user clicks it.
        if (it == known.end())
            qFatal("catalogue row %s names no activity", r.window);
        // Copied because `known` dies with this function. A built activity that no row names is
        // left out.
        ordered.push_back(*it);
    }
    return ordered;
}

} // namespace

const std::vector<Activity>& activities()
{
    // Initialised once, by the first call, and never changed afterwards, so pointers to its
    // elements stay valid while the program runs.
    static const std::vector<Activity> all = makeActivities();
    return all;
}

// Returns null for a name outside the catalogue. The pointer leads into the shared list, so
// callers must not delete it.
const Activity* activity(const QString& windowName)
{
    for (const Activity& a : activities())
        if (a.info.windowName == windowName)
            return &a;
    return nullptr;
}

// Null under the same condition as activity(), and with the same lifetime when found.
const ActivityInfo* activityInfo(const QString& windowName)
{
    const Activity* a = activity(windowName);
    return a ? &a->info : nullptr;
}

std::vector<CatalogueEntry> catalogueEntries()
{
    std::vector<CatalogueEntry> entries;
    for (const Row& r : kRows) {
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
        // Cannot be null here: the list holds one activity for each row, or building it has
        // already ended the program.
        const Activity* a = activity(e.windowName);
        // Captures the pointer by value, since the factory outlives this loop; no window is made
        // until it is called.
        e.make = [a](QWidget* parent) { return makeActivityWindow(*a, parent); };
        entries.push_back(std::move(e));
    }
    return entries;
}

void prepareApplication()
{
    installSuiteFonts();
    installFrenchTranslations();
    installAccessibleControls();
    installSuiteStyle();
    QApplication::setApplicationName(QStringLiteral("Soravel"));
    setApplicationFonts(sansSerif(8.25));
    // The ":/" prefix reads the icon from Qt's compiled-in resources, not from a file on disk.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/soravel.svg")));
    // Ties the running windows to the installed menu entry (its icon, its name).
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.soravel.soravel"));
}

} // namespace soravel
