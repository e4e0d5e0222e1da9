// Free fall or satellisation: gravity switched off and on, every way the
// scene goes back to its launch point (the menu, a repaint, a resize, the
// help window however it closes, the closing of the window), and the
// twinkling star.
#include "shell/windows/help_window.h"
#include "shell/forms/timer.h"
#include "tests/gravitation/free_fall/free_fall_fixture.h"

using namespace soravel;
using namespace soravel::free_fall_test;

class TestFreeFallReset : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        // Only fired ticks: a real 50 ms tick landing in the events a resize
        // lets through (a slow machine, a sanitizer) would add its drawing.
        Timer::holdAll(true);
    }

    void gravitySwitch()
    {
        Fixture f;
        f.star()->setEnabled(false);
        QPushButton* gravity = f.button("Commandavecsans");
        auto* label = f.find<QLabel>(QStringLiteral("LabelG"));
        f.launch(2000);
        for (int i = 0; i < 10; ++i)
            f.flight()->fire();
        f.fire()->click(); // "STOP": the button is enabled again
        Surface& s = f.recorded(QStringLiteral("Picture1"));
        s.clearOperations();
        const double vmax = f.window().state().vitessemax;
        gravity->click();
        QCOMPARE(gravity->text(), QStringLiteral("Sans gravitation"));
        QCOMPARE(label->text(), QStringLiteral("G = 0 (S.I.)"));
        QCOMPARE(f.window().state().constanteg, 6.67e-20);
        QCOMPARE(f.window().state().produitgm, 6e24 * 6.67e-20); // the conic follows the gravity in force
        QCOMPARE(f.window().state().vitessemax, vmax);
        QVERIFY(std::abs(f.window().state().vitessecirculaire - std::sqrt(6e24 * 6.67e-20 / kStart)) < 1e-12);
        // Erased where it stood, drawn at the launch point; the speed still the bar's.
        QCOMPARE(circles(s).size(), size_t(2));
        checkDisc(circles(s)[1], kLaunch);
        QVERIFY(!near(circles(s)[0].points[0], kLaunch));
        QCOMPARE(f.bar()->value(), 2000);
        QCOMPARE(f.speedBox(), QStringLiteral(" %1").arg(int(std::floor(speedAt(2000)))));
        gravity->click();
        QCOMPARE(gravity->text(), QStringLiteral("Avec gravitation"));
        QCOMPARE(label->text(), QStringLiteral("G = 6,67E-11 (S.I.)"));
        QCOMPARE(f.window().state().produitgm, 6e24 * 6.67e-11);
    }

    void backToLaunchPoint_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Effacer les trajectoires") << "menu";
        QTest::newRow("a repaint") << "repaint";
        QTest::newRow("a resize") << "resize";
        QTest::newRow("help closed by OK") << "help ok";
        QTest::newRow("help closed from its title bar") << "help close";
    }
    void backToLaunchPoint()
    {
        QFETCH(QString, how);
        Fixture f;
        f.star()->setEnabled(false);
        Surface& s = f.launch(1800);
        for (int i = 0; i < 20; ++i)
            f.flight()->fire();
        s.clearOperations();
        if (how == QLatin1String("menu")) {
            f.entry("effacertrajectoires")->trigger();
        } else if (how == QLatin1String("repaint")) {
            f.window().requestPaint();
        } else if (how == QLatin1String("resize")) {
            f.window().resize(1280, 900);
            Fixture::settle();
        } else {
            f.entry("aide")->trigger();
            auto* help = f.window().findChild<HelpWindow*>();
            QVERIFY(help && help->isVisible());
            QCOMPARE(help->objectName(), QStringLiteral("Aidesatellisation"));
            s.clearOperations(); // opening it changed nothing
            if (how == QLatin1String("help ok"))
                help->okButton()->click();
            else
                help->close();
            Fixture::settle();
        }
        // The background again, the projectile at the launch point alone; the flight goes on from there.
        const std::vector<SurfaceOp>& ops = s.operations();
        QVERIFY(!ops.empty());
        QCOMPARE(ops.front().kind, SurfaceOp::Clear);
        size_t lastClear = 0;
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == SurfaceOp::Clear)
                lastClear = i;
        std::vector<SurfaceOp> after(ops.begin() + long(lastClear), ops.end());
        QCOMPARE(after.size(), size_t(2));
        checkDisc(after[1], kLaunch);
        QVERIFY(f.flight()->isEnabled());
        QCOMPARE(f.fire()->text(), QStringLiteral("STOP"));
        s.clearOperations();
        Flight path(speedAt(1800), 6e24 * 6.67e-11);
        path.tick();
        f.flight()->fire();
        checkDisc(circles(s)[0], kLaunch);
        checkDisc(circles(s)[1], path.pixel());
    }

    void closing()
    {
        Fixture f{Fixture::OverOpener{}};
        FreeFallWindow& w = f.window();
        f.find<Timer>(QStringLiteral("Timer2"))->setEnabled(false);
        Surface& s = f.launch(1800);
        for (int i = 0; i < 20; ++i)
            f.flight()->fire();
        f.script.answers = {Answer::No, Answer::Cancel, Answer::Yes};
        w.quitAction()->trigger();
        w.quitAction()->trigger();
        QVERIFY(w.isVisible());
        QVERIFY(f.flight()->isEnabled()); // still flying
        s.clearOperations();
        w.quitAction()->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.script.asked.size(), size_t(3));
        QCOMPARE(f.script.asked[2].text, QStringLiteral("Voulez-vous quitter << Satellisation ou chute libre ? >>"));
        QCOMPARE(f.script.asked[2].title, QStringLiteral("Quitter"));
        QCOMPARE(f.script.asked[2].buttons, Buttons::YesNoCancel);
        // The flight ends, the scene goes back to its launch point.
        QVERIFY(!f.flight()->isEnabled());
        QCOMPARE(f.fire()->text(), QStringLiteral("FEU"));
        QVERIFY(f.bar()->isEnabled() && f.button("Commandavecsans")->isEnabled());
        // (The closed box repainted it first, then the closing itself.)
        const std::vector<SurfaceOp>& ops = s.operations();
        QVERIFY(ops.size() >= 2);
        QCOMPARE(ops[ops.size() - 2].kind, SurfaceOp::Clear);
        checkDisc(ops.back(), kLaunch);
    }

    // The star twinkling between two ticks of a flight does not hold the
    // projectile's moves back in what the drawing keeps to draw again: a
    // tick leaves its trail dot and a twinkle its star, nothing more.
    void twinklesBetweenTicksKeepOneProjectile()
    {
        Fixture f;
        Surface& s = f.launch(1126); // reaches the ground at tick 63
        f.flight()->fire();
        const size_t kept = s.keptOperations();
        for (int i = 0; i < 40; ++i) {
            f.star()->fire();
            f.flight()->fire();
        }
        QVERIFY(f->isFlying());
        QCOMPARE(s.keptOperations(), kept + 2 * 40);
    }

    void twinklingStar()
    {
        Fixture f;
        Surface& s = f.recorded(QStringLiteral("Picture1"));
        auto starOps = [&] { return circles(s, 1); };
        f.star()->fire();
        f.star()->fire();
        std::vector<SurfaceOp> stars = starOps();
        QCOMPARE(stars.size(), size_t(2));
        // White first, then blue; outline and fill alike, at (580, 365).
        QCOMPARE(stars[0].colour, kWhite);
        QCOMPARE(stars[0].fill, kWhite);
        QCOMPARE(stars[1].colour, QColor(0, 0, 255));
        QCOMPARE(stars[1].fill, QColor(0, 0, 255));
        QVERIFY(near(stars[0].points[0], kStar));
        // At rest after a projectile drawing, XOR: twice over the star gives white ^ blue.
        QCOMPARE(stars[0].mode, DrawMode::Xor);
        QCOMPARE(s.pixelAt(kStar) & 0xffffff, 0xffff00u);
        // After a tick of the flight, copy.
        f.fire()->click();
        f.flight()->fire();
        f.star()->fire();
        QCOMPARE(starOps().back().mode, DrawMode::Copy);
        QCOMPARE(s.pixelAt(kStar) & 0xffffff, 0xffffffu);
        // Its colours do not leak into the projectile's.
        s.clearOperations();
        f.flight()->fire();
        checkDisc(circles(s).back(), circles(s).back().points[0]);
        QCOMPARE(test::opsOfKind(s, SurfaceOp::Points)[0].colour, kWhite);
        // It twinkles hidden too.
        f.window().hide();
        f.star()->fire();
        QCOMPARE(f.window().state().indexetoile, 0);
    }
};

QTEST_MAIN(TestFreeFallReset)
#include "tst_free_fall_reset_window.moc"
