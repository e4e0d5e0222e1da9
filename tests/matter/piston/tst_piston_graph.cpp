// The piston's table of runs: "Ajouter la mesure" keeps the bath's
// temperature and the piston's position averaged over the last ticks at that
// temperature, refused while the piston has not stood long enough at a new
// one; the run table plots the position against T in kelvins.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "matter/piston/piston_window.h"
#include "shell/data/graph_window.h"
#include "tests/matter/common/thermostat_fixture.h"

using namespace soravel;

namespace {
struct Fixture : test::ThermostatFixture<PistonWindow> {
    Fixture() : ThermostatFixture(36000, QStringLiteral("piston"), QStringLiteral("cadrepiston")) {}
};
} // namespace

class TestPistonGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void settledRuns()
    {
        Fixture f;
        f.find<QAction>(QStringLiteral("tracerdonnees_cadrepiston"))->trigger();
        auto* g = f->findChild<GraphWindow*>();
        QVERIFY(g);
        auto* add = g->findChild<QPushButton*>(QStringLiteral("AjouterMesure"));
        for (int i = 0; i < 60; ++i)
            f.tick();
        add->click();
        const DataSeries& runs = g->runs()->series();
        QCOMPARE(runs.rowCount(), std::size_t(1));
        QCOMPARE(runs.number(0, 0), 50.0);
        // The mean of the last 50 positions recorded.
        const DataTable record = f->dataTable();
        double sum = 0;
        for (std::size_t r = 10; r < 60; ++r)
            sum += record.series()[0].number(r, 2);
        QCOMPARE(runs.number(0, 1), sum / 50);
        QCOMPARE(runs.number(0, 2), 323.15);
        // A new temperature: refused until the piston stood there long enough.
        f.setTemperature(80);
        for (int i = 0; i < 10; ++i)
            f.tick();
        add->click();
        QCOMPARE(runs.rowCount(), std::size_t(1));
        QVERIFY(f.script.asked.back().text.startsWith(QStringLiteral("Le piston n'est pas encore stabilisé")));
        for (int i = 0; i < 50; ++i)
            f.tick();
        add->click();
        QCOMPARE(runs.rowCount(), std::size_t(2));
        QCOMPARE(runs.number(1, 0), 80.0);
        auto* source = g->findChild<QComboBox*>(QStringLiteral("Source"));
        source->setCurrentIndex(1);
        emit source->activated(1);
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Abscisse"))->currentText(), QStringLiteral("T (K)"));
        QCOMPARE(g->findChild<QComboBox*>(QStringLiteral("Ordonnee1"))->currentText(), QStringLiteral("xp (twip)"));
        QCOMPARE(g->feed().rows(), std::size_t(2));
    }
};

QTEST_MAIN(TestPistonGraph)
#include "tst_piston_graph.moc"
