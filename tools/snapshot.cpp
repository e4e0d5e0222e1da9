// Developer tool: renders a window of the suite offscreen to a PNG, so a
// change can be looked at without a display (and for the README's picture).
//   soravel-snapshot OUT.png [home|about|N] [WIDTH HEIGHT]
// N opens catalogue entry N (0-based) over the home window; decay-run shows
// the decay window 40 steps into a run of 100000 nuclei; bench-demo the bench
// with every element and display box on; wave-run a sinusoid 90 ticks in with
// both marks recorded; wave-long a longitudinal bell on a fixed-end string.
#include <QApplication>
#include <QTimer>

#include <QLineEdit>
#include <QPushButton>

#include "app/catalogue.h"
#include "matter/decay_window.h"
#include "optics/bench_window.h"
#include "waves/progressive_window.h"
#include <QCheckBox>
#include "shell/timer.h"

using namespace soravel;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) // e.g. offscreen:configfile=dpr2.json for high DPI
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: soravel-snapshot OUT.png [home|about|N] [WIDTH HEIGHT]");
        return 2;
    }
    prepareApplication();
    HomeWindow home(catalogueEntries());
    const QSize size(argc > 4 ? std::atoi(argv[3]) : 1024, argc > 4 ? std::atoi(argv[4]) : 740);
    home.resize(size);
    home.show();
    home.requestPaint();
    const QString what = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("home");
    QWidget* target = &home;
    if (what == QStringLiteral("about"))
        target = home.openAbout();
    else if (what == QStringLiteral("wave-run") || what == QStringLiteral("wave-long"))
        target = home.openEntry(3);
    else if (what == QStringLiteral("bench-demo"))
        target = home.openEntry(4);
    else if (what == QStringLiteral("decay-run"))
        target = home.openEntry(10);
    else if (what != QStringLiteral("home"))
        target = home.openEntry(size_t(what.toInt()));
    if (target && target != &home && qobject_cast<SuiteWindow*>(target)->opensMaximised()) {
        target->showNormal();
        target->resize(size);
        qobject_cast<SuiteWindow*>(target)->requestPaint();
    }
    // Runs after the window has taken its final size (a resize repaints it).
    QTimer::singleShot(150, &app, [&] {
        if (auto* bench = qobject_cast<BenchWindow*>(target); bench && what == QStringLiteral("bench-demo")) {
            // Two lenses, the eye, an ABC object, the screen, the axis and every display box.
            for (int i = 1; i <= 3; ++i)
                bench->checkLentille(i)->setChecked(true);
            for (int n : {10, 19, 7, 24, 16, 6})
                bench->check(n)->setChecked(true);
            bench->option(QStringLiteral("Objetcentre"))->trigger();
        }
        if (auto* wave = qobject_cast<ProgressiveWaveWindow*>(target); wave && what.startsWith(QStringLiteral("wave"))) {
            // A sinusoid (or, long, a bell) running with both marks recorded.
            if (what == QStringLiteral("wave-long")) {
                wave->box(2)->setChecked(true);
                wave->shapeBox(1)->setChecked(true);
                wave->box(7)->setChecked(true);
            }
            wave->box(4)->setChecked(true);
            wave->box(5)->setChecked(true);
            wave->startButton()->click();
            for (int i = 0; i < 90; ++i)
                wave->timer()->fire();
        }
        auto* decay = qobject_cast<DecayWindow*>(target);
        if (!decay || what != QStringLiteral("decay-run"))
            return;
        decay->textBox(3)->setText(QStringLiteral("100000"));
        decay->validationButton()->click();
        decay->startButton()->click();
        for (int i = 0; i < 40; ++i)
            decay->timer()->fire();
        decay->startButton()->click();
    });
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(400, &app, [&] {
        if (target)
            target->grab().save(out);
        app.quit();
    });
    return app.exec();
}
