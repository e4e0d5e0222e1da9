// What the gas windows share: the captions' exact blanks, the bounce speed,
// the clock the generator is seeded from.
#include <QTest>

#include "matter/common/model/clock_seed.h"
#include "matter/common/model/thermal.h"
#include "shell/core/shared_random.h"

using namespace soravel;
using namespace soravel::matter;

// These tests call the model's functions directly and open no window, hence the main without an
// application at the end.
class TestThermalModel : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("changed");
        // The opening caption has two blanks after "=" and one before the degree sign; the changed
        // one has a blank on each side of "=" and none after the number. The rows for 1 and 100
        // show that the number is not padded to a width.
        QTest::newRow("50") << 50.0 << QStringLiteral("T=  50 °C.") << QStringLiteral("T = 50°C.");
        QTest::newRow("73") << 73.0 << QStringLiteral("T=  73 °C.") << QStringLiteral("T = 73°C.");
        QTest::newRow("100") << 100.0 << QStringLiteral("T=  100 °C.") << QStringLiteral("T = 100°C.");
        QTest::newRow("1") << 1.0 << QStringLiteral("T=  1 °C.") << QStringLiteral("T = 1°C.");
    }
    void captions()
    {
        QFETCH(double, t);
        QFETCH(QString, opening);
        QFETCH(QString, changed);
        QCOMPARE(QString::fromStdString(openingCaption(t)), opening);
        QCOMPARE(QString::fromStdString(changedCaption(t)), changed);
    }

    void bounceSpeedSpansATenthToElevenTenths()
    {
        // Both generators start alike, so `replay` foretells each draw. A second draw inside
        // `bounceSpeed` would put them out of step. A draw of 0.25 gives 350.
        SharedRandom random, replay;
        double low = 1e9, high = 0;
        for (int i = 0; i < 5000; ++i) {
            const double s = bounceSpeed(1000, random);
            QCOMPARE(s, 1000 * replay.next() + 100);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        // Coming within 1 of each end takes a draw below 0.001 and one above 0.999.
        QVERIFY(low >= 100 && low < 101);
        QVERIFY(high < 1100 && high > 1099);
    }

    void clockCanBeSetAndRestored()
    {
        setClock([] { return std::uint64_t(43200); });
        QCOMPARE(secondsSinceMidnight(), std::uint64_t(43200));
        // An empty function takes the set clock away, so it doesn't outlast this test.
        setClock({});
        QVERIFY(secondsSinceMidnight() < 86401);
    }
};

QTEST_APPLESS_MAIN(TestThermalModel)
#include "tst_thermal_model.moc"
