// The piston window: what a tick erases and draws against the model's state
// read before and after it, the erase in the scene's own background, the
// piston's drawn place against the temperature, the caption, the closing.
#include <QLabel>
#include <QTest>
#include <cmath>

#include "matter/piston/piston_window.h"
#include "tests/matter/common/thermostat_fixture.h"
#include "tests/support/drawn.h"

using namespace soravel;
using test::hasLine;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

struct Fixture : test::ThermostatFixture<PistonWindow> {
    explicit Fixture(std::uint64_t seed = 5000)
        : ThermostatFixture(seed, QStringLiteral("piston"), QStringLiteral("cadrepiston"))
    {
    }
    // The x of the last piston line drawn in black, in twips.
    double drawnPiston() const
    {
        const auto lines = test::opsOfKind(*scene, SurfaceOp::Line, kBlack);
        return lines.back().points[0].x() * 15;
    }
};

QPointF px(double x, double y) { return {x / 15, y / 15}; }

bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; }

} // namespace

class TestPistonWindow : public QObject {
    Q_OBJECT
private slots:
    void opening()
    {
        Fixture f;
        QCOMPARE(f.caption(), QStringLiteral("T=  50 °C."));
        QCOMPARE(f.find<ScrollBar>(QStringLiteral("températu"))->value(), 50);
        QCOMPARE(f->state().xO, 0.1 * f.scene->scaleWidth());
        QCOMPARE(f->state().xp, 6000.0);
        QVERIFY(f.scene->operations().empty());
        f.setTemperature(73);
        QCOMPARE(f.caption(), QStringLiteral("T = 73°C."));
        f.setTemperature(1);
        QCOMPARE(f.caption(), QStringLiteral("T = 1°C."));
        QCOMPARE(f.find<Timer>(QStringLiteral("Timer1"))->interval(), 50);
    }

    // A tick: discs and the piston erased in the scene's background where
    // they stood, red discs where the model put them, the cylinder 3 wide
    // and the piston 8 wide where it moved to.
    void tickErasesAndDraws_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("white scheme") << QColor(255, 255, 255);
        QTest::newRow("a scheme whose title-bar text is not white") << QColor(250, 240, 200);
    }
    void tickErasesAndDraws()
    {
        QFETCH(QColor, ground);
        Fixture f;
        f.scene->setBackgroundColor(ground);
        for (int t = 0; t < 3; ++t) {
            const piston::PistonState before = f->state();
            const int rimBefore = f.scene->drawWidth();
            f.scene->clearOperations();
            f.tick();
            const piston::PistonState& after = f->state();
            const auto& ops = f.scene->operations();
            QCOMPARE(ops.size(), size_t(151 + 1 + 151 + 3 + 1));
            QCOMPARE(rimBefore, t == 0 ? 1 : 8);
            for (size_t i = 0; i < 151; ++i) {
                QVERIFY(ops[i].filled && ops[i].fill == ground && ops[i].colour == ground);
                QCOMPARE(ops[i].width, rimBefore);
                QVERIFY(near(ops[i].points[0], px(before.xmolecule[i], before.ymolecule[i])));
                const SurfaceOp& d = ops[152 + i];
                QVERIFY(d.filled && d.fill == kRed && d.colour == kBlack && d.width == 1);
                QVERIFY(near(d.points[0], px(after.xmolecule[i], after.ymolecule[i])));
                QVERIFY(std::abs(d.radius - 4) < 1e-6);
            }
            const SurfaceOp& erasePiston = ops[151];
            QVERIFY(erasePiston.colour == ground && erasePiston.width == 8);
            QVERIFY(near(erasePiston.points[0], px(before.xp, 2080)) && near(erasePiston.points[1], px(before.xp, 3920)));
            const std::vector<SurfaceOp> tail(ops.end() - 4, ops.end());
            const double W = f.scene->scaleWidth(), xO = 0.1 * W;
            QVERIFY(hasLine(tail, px(xO, 2000), px(0.9 * W, 2000)));
            QVERIFY(hasLine(tail, px(xO, 4000), px(0.9 * W, 4000)));
            QVERIFY(hasLine(tail, px(xO, 2000), px(xO, 4000)));
            for (int k = 0; k < 3; ++k)
                QVERIFY(tail[size_t(k)].colour == kBlack && tail[size_t(k)].width == 3);
            QVERIFY(tail[3].colour == kBlack && tail[3].width == 8);
            QVERIFY(near(tail[3].points[0], px(after.xp, 2080)) && near(tail[3].points[1], px(after.xp, 3920)));
            // The piston moved by the friction step from the momentum of its hits.
            const double vp = before.vp + 0.2 * ((after.deltav / 0.2 - 25000) / 10 - 4 * before.vp);
            QVERIFY(std::abs(after.vp - vp) < 1e-9);
            QVERIFY(std::abs(after.xp - (before.xp + 0.2 * vp)) < 1e-9);
        }
    }

    // Heated, the drawn piston moves out; cooled, in.
    void pistonFollowsTheTemperature()
    {
        Fixture f;
        auto settleAt = [&](int v) {
            f.setTemperature(v);
            f.scene->setRecording(false); // settling: nothing to read
            for (int t = 0; t < 800; ++t)
                f.tick();
            f.scene->setRecording(true);
            double sum = 0;
            for (int t = 0; t < 100; ++t) {
                f.scene->clearOperations();
                f.tick();
                sum += f.drawnPiston();
            }
            return sum / 100;
        };
        const double mild = settleAt(50);
        const double hot = settleAt(100);
        const double cold = settleAt(1);
        QVERIFY2(cold < mild && mild < hot && hot < 0.9 * f.scene->scaleWidth(),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(cold).arg(mild).arg(hot)));
    }

    // The caption is transparent on the scene (the gas's has a face of its own).
    void captionIsTransparent()
    {
        Fixture f;
        QVERIFY(!f.find<QLabel>(QStringLiteral("temp"))->autoFillBackground());
    }

    // The record after each tick: its time, the bath's temperature then (the
    // bar moved up, then down, between ticks) and where the piston stands.
    void recordsEveryTick()
    {
        Fixture f;
        const QString difference = f.recordAfterTicks({50, 50, 90, 90, 10}, [&] { return f->state().xp; });
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(f->state().xp != 6000); // it moved
    }

    void closing()
    {
        Fixture f;
        QCOMPARE(f.quitCancelThenOk(), std::make_pair(true, false));
        QCOMPARE(f.script.asked[0].text,
                 QStringLiteral("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?"));
        QCOMPARE(f.script.asked[0].buttons, Buttons::OkCancel);
    }
};

QTEST_MAIN(TestPistonWindow)
#include "tst_piston_window.moc"
