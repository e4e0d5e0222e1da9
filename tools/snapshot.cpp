// Developer tool: renders a window of the suite offscreen to a PNG, so a
// change can be looked at without a display (and for the README's picture).
//   soravel-snapshot OUT.png [home|about|N|WINDOW|DEMO|LESSON.soravel] [WIDTH HEIGHT]
// N opens catalogue entry N (0-based) over the home window, WINDOW the entry
// whose window has that object name ("Bancoptique1"); DEMO is one of the
// demonstration states the activities describe (run without arguments for
// the list); a lesson file opens as a double-click opens it, and its
// instructions, if any, go to OUT-consigne.png beside OUT.png.
#include <QApplication>
#include <QTimer>

#include "app/catalogue.h"
#include "shell/lessons/lesson_instructions_window.h"

using namespace soravel;

namespace {

void usage()
{
    QString text = QStringLiteral("usage: soravel-snapshot OUT.png [home|about|N|WINDOW|DEMO] [WIDTH HEIGHT]\ndemos:\n");
    for (const Activity& a : activities())
        for (const ActivityDemo& d : a.demos)
            text += QStringLiteral("  %1 (%2): %3\n").arg(d.name, a.info.windowName, d.summary);
    qWarning("%s", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) // e.g. offscreen:configfile=dpr2.json for high DPI
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    if (argc < 2) {
        usage();
        return 2;
    }
    HomeWindow home(catalogueEntries());
    const QSize size(argc > 4 ? std::atoi(argv[3]) : 1024, argc > 4 ? std::atoi(argv[4]) : 740);
    home.resize(size);
    home.show();
    home.requestPaint();
    const QString what = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("home");

    // Which entry to open, and which demonstration to run in it.
    int entry = -1;
    const ActivityDemo* demo = nullptr;
    const auto& all = activities();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].info.windowName == what)
            entry = int(i);
        for (const ActivityDemo& d : all[i].demos)
            if (d.name == what) {
                entry = int(i);
                demo = &d;
            }
    }
    bool isNumber = false;
    const int n = what.toInt(&isNumber);
    if (isNumber && n >= 0 && size_t(n) < all.size())
        entry = n;
    const bool lesson = what.endsWith(QStringLiteral(".soravel"));
    if (entry < 0 && !lesson && what != QStringLiteral("home") && what != QStringLiteral("about")) {
        usage();
        return 2;
    }

    QWidget* target = &home;
    if (what == QStringLiteral("about"))
        target = home.openAbout();
    else if (entry >= 0)
        target = home.openEntry(size_t(entry));
    else if (lesson && !(target = home.openLesson(what)))
        return 1;
    auto* window = qobject_cast<SuiteWindow*>(target);
    if (window && window != &home && window->opensMaximised()) {
        window->showNormal();
        window->resize(size);
        window->requestPaint();
    }
    // Runs after the window has taken its final size (a resize repaints it).
    QTimer::singleShot(150, &app, [&] {
        if (demo && window)
            demo->run(window);
    });
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(400, &app, [&] {
        // A demo that opens a window of its own (a scene, a dialog) shows that one.
        if (auto* modal = QApplication::activeModalWidget(); demo && modal && modal != target && modal->isVisible())
            target = modal;
        // So does one that opens its graph over the activity, at the size asked.
        if (QWidget* shown = target; demo && shown)
            for (SuiteWindow* w : shown->findChildren<SuiteWindow*>())
                if (w->isVisible() && w->objectName().startsWith(QLatin1String("Graphique_"))) {
                    w->resize(size);
                    w->requestPaint();
                    QCoreApplication::processEvents();
                    target = w;
                }
        if (target)
            target->grab().save(out);
        if (auto* instructions = target->findChild<LessonInstructionsWindow*>(); instructions && instructions->isVisible())
            instructions->grab().save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("-consigne.png")));
        app.quit();
    });
    return app.exec();
}
