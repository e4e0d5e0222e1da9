// The gas window: what a tick draws against a replay of the scatter and the
// bounces from the clock's seed, the caption, the thermometer, the closing.
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <cmath>

#include "matter/gas/gas_window.h"
#include "shell/core/shared_random.h"
#include "tests/matter/common/thermostat_fixture.h"
#include "tests/support/drawn.h"

using namespace soravel;

namespace {

constexpr std::uint64_t kSeed = 43210;
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

struct Fixture : test::ThermostatFixture<GasWindow> {
    explicit Fixture(std::uint64_t seed = kSeed)
        : ThermostatFixture(seed, QStringLiteral("bulle"), QStringLiteral("cadre"))
    {
    }
};

// The molecules as the model's rules move them, from the clock's seed: 21 scattered
// by distance and angle, then straight on or bounced off the circle rc.
struct Replay {
    SharedRandom random;
    double vmax = 300 + 3000 * std::sqrt(0.5);
    double x[21], y[21], vx[21];
    float vy[21];
    explicit Replay(std::uint64_t seed)
    {
        random.reseed(seed);
        for (int i = 0; i < 21; ++i) {
            const double r = random.next() * 2516;
            const double a = random.next() * 2 * 3.14159;
            x[i] = 5312 + r * std::cos(a);
            y[i] = 3026 + r * std::sin(a);
            vx[i] = (1 - 2 * random.next()) * vmax;
            vy[i] = float((1 - 2 * random.next()) * vmax);
        }
    }
    void tick()
    {
        for (int i = 0; i < 21; ++i) {
            const double nx = x[i] + 0.2 * vx[i], ny = y[i] + 0.2 * vy[i];
            if (std::hypot(nx - 5312, ny - 3026) <= 2516 + 1e-6) {
                x[i] = nx;
                y[i] = ny;
                continue;
            }
            const double d = x[i] - 5312 + 1e-6;
            const double theta = std::atan((y[i] - 3026) / d) + (d < 0 ? 3.14159 : 0);
            const double s = vmax * random.next() + vmax / 10;
            const double phi = theta + 3.14159 / 2 + 3.14159 * random.next();
            vx[i] = s * std::cos(phi);
            vy[i] = float(s * std::sin(phi));
            x[i] = 5312 + 2516 * std::cos(theta);
            y[i] = 3026 + 2516 * std::sin(theta);
        }
    }
};

QPointF px(double xTwips, double yTwips) { return {xTwips / 15, yTwips / 15}; }

bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; }

} // namespace

class TestGasWindow : public QObject {
    Q_OBJECT
private slots:
    void opening()
    {
        Fixture f;
        QCOMPARE(f.caption(), QStringLiteral("T=  50 °C."));
        auto* bar = f.find<ScrollBar>(QStringLiteral("températu"));
        QCOMPARE(bar->value(), 50);
        QCOMPARE(bar->designMinimum(), 100);
        QCOMPARE(bar->designMaximum(), 1);
        QCOMPARE(bar->pageStep(), 10);
        const SceneLine& m = f->mercury();
        QCOMPARE(m.p1, QPointF(8580, 4830));
        QCOMPARE(m.p2, QPointF(8580, 2782.5));
        QCOMPARE(m.colour, kRed);
        QCOMPARE(m.width, 3);
        auto* timer = f.find<Timer>(QStringLiteral("Timer1"));
        QCOMPARE(timer->interval(), 50);
        QVERIFY(timer->isEnabled());
        QVERIFY(f.scene->operations().empty()); // the load draws nothing
        // The picture: a white flask inside, a light-blue bath around it.
        QCOMPARE(QColor(f.scene->pixelAt(px(5312 + 2400, 3026))), kWhite);
        QCOMPARE(QColor(f.scene->pixelAt(px(2100, 6000))), QColor(0xbf, 0xe3, 0xf7));
    }

    // Every tick: white discs where the molecules stood, red discs with a black
    // rim where the replay puts them, then the flask's outline, 3 wide.
    void ticksDrawTheReplayedMolecules()
    {
        Fixture f;
        Replay r(kSeed);
        for (int t = 0; t < 40; ++t) {
            double before[21][2];
            for (int i = 0; i < 21; ++i)
                before[i][0] = r.x[i], before[i][1] = r.y[i];
            r.tick();
            f.scene->clearOperations();
            f.tick();
            const auto& ops = f.scene->operations();
            QCOMPARE(ops.size(), size_t(43));
            for (int i = 0; i < 21; ++i) {
                const SurfaceOp& erase = ops[size_t(i)];
                QCOMPARE(erase.kind, SurfaceOp::Circle);
                QVERIFY(erase.filled && erase.fill == kWhite && erase.colour == kWhite);
                QVERIFY(near(erase.points[0], px(before[i][0], before[i][1])));
                const SurfaceOp& draw = ops[size_t(21 + i)];
                QVERIFY(draw.filled && draw.fill == kRed && draw.colour == kBlack && draw.width == 1);
                QVERIFY2(near(draw.points[0], px(r.x[i], r.y[i])), qPrintable(QStringLiteral("tick %1 molecule %2").arg(t).arg(i)));
                QVERIFY(std::abs(draw.radius - 4) < 1e-6); // 60 twips
            }
            const SurfaceOp& flask = ops[42];
            QVERIFY(flask.kind == SurfaceOp::Circle && !flask.filled && flask.colour == kBlack && flask.width == 3);
            QVERIFY(near(flask.points[0], px(5312, 3026)));
            QVERIFY(std::abs(flask.radius - 2576.0 / 15) < 1e-4);
            QCOMPARE(f.scene->drawWidth(), 1);
        }
    }

    void temperature_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("top");
        QTest::newRow("100 °C, the bar's top") << 100 << QStringLiteral("T = 100°C.") << 585.0;
        QTest::newRow("73 °C") << 73 << QStringLiteral("T = 73°C.") << 585 + 4395 * 0.27;
        QTest::newRow("1 °C: the column at its foot") << 1 << QStringLiteral("T = 1°C.") << 4830.0;
    }
    void temperature()
    {
        QFETCH(int, v);
        QFETCH(QString, caption);
        QFETCH(double, top);
        Fixture f;
        f.setTemperature(v);
        QCOMPARE(f.caption(), caption);
        QVERIFY(std::abs(f->mercury().p2.y() - top) < 1e-6);
        QCOMPARE(f->mercury().p1, QPointF(8580, 4830));
        // The new speed scale reaches the molecules only through their bounces.
        QVERIFY(std::abs(f->state().vmax - (300 + 3000 * std::sqrt(v / 100.0))) < 1e-9);
    }

    // The scene's static look: "+" stands above the bar (hotter) and "-"
    // below it, both in Times New Roman bold on the scene; the caption stands
    // on the system's highlight-text colour.
    void look()
    {
        // The highlight-text colour made distinct, so a face of another role shows.
        const QPalette saved = QApplication::palette();
        QPalette distinct = saved;
        distinct.setColor(QPalette::HighlightedText, QColor(200, 230, 250));
        QApplication::setPalette(distinct);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        Fixture f;
        f.show();
        auto* bar = f.find<ScrollBar>(QStringLiteral("températu"));
        auto* plus = f.find<QLabel>(QStringLiteral("Label1"));
        auto* minus = f.find<QLabel>(QStringLiteral("Label2"));
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(minus->text(), QStringLiteral("-"));
        QVERIFY(plus->geometry().center().y() < bar->geometry().top());
        QVERIFY(minus->geometry().center().y() > bar->geometry().bottom());
        for (QLabel* hint : {plus, minus}) {
            QCOMPARE(hint->font().family(), QStringLiteral("Times New Roman"));
            QVERIFY(hint->font().bold());
            QCOMPARE(f->form()->designLayout().designFontOf(hint), 20.25);
            QVERIFY(!hint->autoFillBackground()); // the bath shows through
            QCOMPARE(hint->buddy(), bar);
        }
        auto* caption = f.find<QLabel>(QStringLiteral("temp"));
        QVERIFY(caption->autoFillBackground());
        QCOMPARE(caption->palette().color(QPalette::Window), QColor(200, 230, 250));
    }

    // The record after each tick: its time, the bath's temperature then (the
    // bar moved up, then down, between ticks) and the molecules' mean speed.
    void recordsEveryTick()
    {
        Fixture f;
        const QString difference = f.recordAfterTicks({50, 50, 80, 80, 20}, [&] {
            double sum = 0;
            for (int i = 0; i < 21; ++i)
                sum += std::sqrt(std::pow(f->state().vxmolecule[size_t(i)], 2) +
                                 std::pow(double(f->state().vymolecule[size_t(i)]), 2));
            return sum / 21;
        });
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The load reseeds the shared generator from the clock: the same second
    // scatters alike, another second differently.
    void loadReseedsFromTheClock()
    {
        auto firstDrawn = [](std::uint64_t seed) {
            Fixture f(seed);
            f.tick();
            return f.scene->operations()[21].points[0];
        };
        QCOMPARE(firstDrawn(100), firstDrawn(100));
        QVERIFY(firstDrawn(100) != firstDrawn(101));
    }

    void closing()
    {
        Fixture f;
        QCOMPARE(f.quitCancelThenOk(), std::make_pair(true, false));
        QCOMPARE(f.script.asked[0].text, QStringLiteral("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?"));
        QCOMPARE(f.script.asked[0].buttons, Buttons::OkCancel);
        QCOMPARE(f->quitAction()->text(), QStringLiteral("Quitter"));
    }
};

QTEST_MAIN(TestGasWindow)
#include "tst_gas_window.moc"
