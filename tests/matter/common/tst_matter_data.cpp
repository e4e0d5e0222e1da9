// The four matter activities' measures exported as a pupil does it, in the
// French and the international kind, read back apart and compared row by row
// with the model: the decay's counts and its law, the reaction's stored
// simulations by the rate law, the gas's mean speed and the piston's place.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "matter/decay/decay_window.h"
#include "matter/gas/gas_window.h"
#include "matter/piston/piston_window.h"
#include "tests/matter/common/thermostat_fixture.h"
#include "tests/matter/reaction/reaction_fixture.h"
#include "tests/support/data_export.h"

using namespace soravel;
using namespace soravel::test;

namespace {

// Ticks of a thermostatted scene, the bar moved half way; after each tick,
// what the model holds then: its time (ticks x dt), T and `measure`.
template <class F, class Measure>
std::vector<std::vector<double>> runThermostat(F& f, int ticks, Measure measure)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= ticks; ++i) {
        // The bar moves before the tick of that number: with 60 ticks, rows 1 to 29 are run at the
        // starting temperature and rows 30 to 60 at 90.
        if (i == ticks / 2)
            f.setTemperature(90);
        f.tick();
        // Read after the tick, so a row pairs the time reached with the state at that time: the
        // first row is at 0.2, the sixtieth at 12.
        const auto& s = f->state();
        rows.push_back({i * 0.2, double(s.temperature), measure(s)});
    }
    return rows;
}

} // namespace

// Each test builds its expected rows from the model while driving the window, then exports the
// table and compares the two. The expected rows come from the state or from a law worked out
// apart, not from the window's own record, so a wrong record cannot agree with itself.
class TestMatterData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // Qt Test calls a "_data" function first and runs the test of the same name once per row it
    // adds; here the rows supply the "french" flag fetched below.
    void decay_data() { addKinds(); }
    void decay()
    {
        QFETCH(bool, french);
        WindowFixture<DecayWindow> f(QStringLiteral("désintégration"));
        f.show();
        f.find<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
        f.find<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("3"));
        f.find<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
        f.find<QPushButton>(QStringLiteral("Command2"))->click();
        // Nothing run yet: the header alone, said.
        const ReadTable before = exportedData(&f.window(), f.script, QStringLiteral("Picture2"), french);
        QCOMPARE(before.headers, (QStringList{"t (s)", "N", "N0·2^(-t/T)", "ΔN"}));
        QVERIFY(before.rows.empty());
        QVERIFY(f.script.asked.back().text.startsWith(QStringLiteral("Aucune mesure")));

        f.find<QPushButton>(QStringLiteral("Command1"))->click();
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < 40; ++i) {
            // Time and count are taken before the timer fires, because a row describes the start
            // of a step and its ΔN is the number lost during that step. Reading them afterwards
            // would shift every row by one.
            const double t = f->state().tempsecoule;
            const double n = f->state().nombrenoyaux;
            f.find<Timer>(QStringLiteral("Timer1"))->fire();
            // The law uses the 1000 and the 3 typed above: it gives 1000 at t = 0, 500 at t = 3
            // and 250 at t = 6. N itself is a drawn count and need not equal it.
            rows.push_back({t, n, 1000 * std::pow(0.5, t / 3), n - f->state().nombrenoyaux});
        }
        QVERIFY(rows.back()[1] < 1000); // some nuclei decayed
        // The earlier export left its dialogs in this list; clearing it lets the size check below
        // count this export's alone.
        f.script.asked.clear();
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Picture2"), french);
        QCOMPARE(read.headers, (QStringList{"t (s)", "N", "N0·2^(-t/T)", "ΔN"}));
        const QString diff = differenceFrom(read, rows, french, 1e-12);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(f.script.asked.size(), size_t(1)); // the save dialog alone: nothing to say
        // A new "VALIDATION" scatters the nuclei again: a new series.
        f.find<QPushButton>(QStringLiteral("Command2"))->click();
        QVERIFY(exportedData(&f.window(), f.script, QStringLiteral("Picture2"), french).rows.empty());
    }

    // A finished simulation and one 10 steps into the next, side by side.
    void reaction_data() { addKinds(); }
    void reaction()
    {
        QFETCH(bool, french);
        test::Fixture f;
        // With no simulation stored the headings are the bare column names; the simulation's name
        // is added to them only in the later export.
        const ReadTable none = exportedData(&f.window(), f.script, QStringLiteral("Tableau2"), french);
        QCOMPARE(none.headers, (QStringList{"Pas", "A", "B", "C", "D"}));
        QVERIFY(none.rows.empty());

        const Run first{500, 500, 0, 0};
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.click("simuboutton");
        f.tick(1000);
        f.click("arreterbouton");
        const Run second{300, 200, 0, 0};
        f.setLevel(1, 300);
        f.setLevel(2, 200);
        f.click("simuboutton");
        // This simulation is not stopped before the export, so the table is also read while a run
        // is under way.
        f.tick(10);
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Tableau2"), french);
        QStringList headers;
        // Columns are grouped by simulation: the five of "Simulation 1" come first, from "Pas -
        // Simulation 1" to "D - Simulation 1", then the five of "Simulation 2".
        for (const char* sim : {"Simulation 1", "Simulation 2"})
            for (const char* c : {"Pas", "A", "B", "C", "D"})
                headers << QStringLiteral("%1 - %2").arg(QLatin1String(c), QLatin1String(sim));
        QCOMPARE(read.headers, headers);
        std::vector<std::vector<double>> rows;
        const double blank = std::nan("");
        // Step 0 is the starting mixture, so 1000 ticks give 1001 rows and 10 ticks give 11. The
        // longer simulation sets the table's length.
        for (int step = 0; step <= 1000; ++step) {
            // The quantities of A to D are at indices 1 to 4 of the result; index 0 is left out.
            const auto a = first.after(step);
            std::vector<double> row{double(step), a[1], a[2], a[3], a[4]};
            if (step <= 10) {
                const auto b = second.after(step);
                row.insert(row.end(), {double(step), b[1], b[2], b[3], b[4]});
            } else {
                // Past step 10 the second simulation has nothing to show, and five NaN keep the
                // expected row ten columns wide.
                row.insert(row.end(), 5, blank);
            }
            rows.push_back(row);
        }
        const QString diff = differenceFrom(read, rows, french, 1e-9);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void gas_data() { addKinds(); }
    void gas()
    {
        QFETCH(bool, french);
        // The seed fixes the clock before the window is built, which makes the scatter of the
        // molecules the same in each run.
        ThermostatFixture<GasWindow> f(36000, QStringLiteral("bulle"), QStringLiteral("cadre"));
        // The mean is of the 21 speeds, not of the components: a molecule with components 3 and 4
        // counts for 5. The vertical component is converted to double before it is squared, so
        // that product is not computed in a narrower type.
        const auto rows = runThermostat(f, 60, [](const gas::GasState& s) {
            double sum = 0;
            for (int i = 0; i < 21; ++i)
                sum += std::sqrt(s.vxmolecule[size_t(i)] * s.vxmolecule[size_t(i)] +
                                 double(s.vymolecule[size_t(i)]) * double(s.vymolecule[size_t(i)]));
            return sum / 21;
        });
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("cadre"), french);
        QCOMPARE(read.headers, (QStringList{"t (u.a.)", "T (°C)", "Vitesse moyenne (twip/u.a.)"}));
        const QString diff = differenceFrom(read, rows, french, 1e-12);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The text itself is compared: a whole temperature is written without decimals in either
        // kind of export, and the last row shows the bar's new setting.
        QCOMPARE(read.rows.back()[1], QStringLiteral("90"));
    }

    void piston_data() { addKinds(); }
    void piston()
    {
        QFETCH(bool, french);
        ThermostatFixture<PistonWindow> f(36000, QStringLiteral("piston"), QStringLiteral("cadrepiston"));
        const auto rows = runThermostat(f, 60, [](const piston::PistonState& s) { return s.xp; });
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("cadrepiston"), french);
        QCOMPARE(read.headers, (QStringList{"t (u.a.)", "T (°C)", "Position du piston (twip)"}));
        const QString diff = differenceFrom(read, rows, french);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Without this check, a piston that stayed still would pass the comparison with a constant
        // column on both sides.
        QVERIFY(rows.back()[2] != rows.front()[2]); // the piston moved
    }
};

QTEST_MAIN(TestMatterData)
#include "tst_matter_data.moc"
