// A satellite scene's table of runs: "Ajouter la mesure" refused before a
// whole turn, then the launch distance and the period measured from the
// motion, Kepler's third law giving T² = 4π²/GM · r³ across orbits.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "shell/data/graph_window.h"
#include "tests/gravitation/satellites/satellites_fixture.h"

using namespace soravel;
using namespace soravel::satellites_test;

// Drives a scene by hand: typed answers are queued, the timer is fired directly, and a button of
// the graph window asks for each row. Two orbits give two rows, checked one by one against
// Kepler's law, then together through the fitted line. Everything runs on one fixture, so each
// step relies on the state left by the steps before it.
class TestSatellitesGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void keplerAcrossOrbits()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        // Each answer is queued just before the call that asks for it. The same "Action" button
        // starts and stops the motion, so the scene must be stopped when this is called.
        auto launch = [&](const char* distance, const char* speed) {
            f.script.texts.push_back(QString::fromLatin1(distance));
            scene->changeDistance();
            f.script.texts.push_back(QString::fromLatin1(speed));
            scene->changeSpeed();
            Fixture::button(scene, QStringLiteral("Action"))->click();
        };
        Fixture::control<QAction>(scene, QStringLiteral("tracerdonnees_Picture1"))->trigger();
        auto* g = scene->findChild<GraphWindow*>();
        QVERIFY(g);
        auto* add = g->findChild<QPushButton*>(QStringLiteral("AjouterMesure"));
        // Circular orbits: v = √(GM/r).
        launch("7500", "7.304");
        for (int i = 0; i < 60; ++i)
            Fixture::timer(scene)->fire();
        add->click();
        QCOMPARE(g->runs()->series().rowCount(), std::size_t(0));
        QVERIFY(f.script.asked.back().text.startsWith(QStringLiteral("Le satellite n'a pas encore fait un tour complet")));
        // A turn at 7500 km and 7.304 km/s takes 2π · 7.5e6 / 7304, about 6450 s: 60 ticks fall
        // short of it, 150 in all cover it.
        for (int i = 0; i < 90; ++i)
            Fixture::timer(scene)->fire();
        add->click();
        Fixture::button(scene, QStringLiteral("Action"))->click(); // stop
        launch("9000", "6.668");
        for (int i = 0; i < 200; ++i)
            Fixture::timer(scene)->fire();
        add->click();
        const DataSeries& runs = g->runs()->series();
        QCOMPARE(runs.rowCount(), std::size_t(2));
        for (std::size_t r = 0; r < 2; ++r) {
            const double radius = runs.number(r, 0);
            const double kepler = 2 * kPi * std::sqrt(radius * radius * radius / kGM);
            QVERIFY2(std::fabs(runs.number(r, 1) - kepler) < 0.01 * kepler,
                     qPrintable(QStringLiteral("%1 s against %2 s").arg(runs.number(r, 1)).arg(kepler)));
            QCOMPARE(runs.number(r, 2), radius * radius * radius);
            QCOMPARE(runs.number(r, 3), runs.number(r, 1) * runs.number(r, 1));
        }
        QCOMPARE(runs.number(0, 0), 7.5e6);
        auto* source = g->findChild<QComboBox*>(QStringLiteral("Source"));
        source->setCurrentIndex(1);
        // In Qt, setCurrentIndex does not emit activated, which is kept for a user's choice, so
        // the signal is sent by hand.
        emit source->activated(1);
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Abscisse"))->currentText(), QStringLiteral("r³ (m³)"));
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1"))->currentText(), QStringLiteral("T² (s²)"));
        QVERIFY(g->currentFit().ok);
        const double slope = 4 * kPi * kPi / kGM;
        // Squaring doubles a relative error: 1 % on T gives about 2 % on T².
        QVERIFY(std::fabs(g->currentFit().parameters[0].value - slope) < 0.02 * slope);
    }
};

QTEST_MAIN(TestSatellitesGraph)
#include "tst_satellites_graph.moc"
