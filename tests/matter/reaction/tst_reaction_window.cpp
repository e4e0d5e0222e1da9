// The chemical transformation window at rest: what it shows at opening, the
// "-" and "+" buttons, the level bars, the particle picture of step 0, the
// axes, "EFFACER" and the closing box.
#include <QScopeGuard>
#include <QApplication>
#include <QTest>

#include "shell/forms/form_controls.h"
#include "tests/matter/reaction/reaction_fixture.h"

using namespace soravel;
using namespace soravel::test;

// Every test starts from a fresh Fixture and looks at the window without depending on elapsed
// time. Geometry is checked in twips, the design's unit, through barTwips(), and drawing through
// the operations the surfaces record.
class TestReactionWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atOpening()
    {
        Fixture f;
        // Numbers are shown with a leading space, so the expected texts carry it as well.
        QCOMPARE(f.box("TextAB")->text(), QStringLiteral(" 50"));
        QCOMPARE(f.box("TextCD")->text(), QStringLiteral(" 0"));
        QCOMPARE(f.box("Textnr")->text(), QStringLiteral(" 20"));
        QCOMPARE(f.box("textnsolvant")->text(), QStringLiteral(" 0"));
        QVERIFY(f.box("TextAB")->isReadOnly());
        QCOMPARE(f.timer()->interval(), 43);
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(f.label(QStringLiteral("Label4(0)"))->text(), QStringLiteral("Etat initial"));
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat initial"));
        for (int k = 1; k <= 4; ++k) {
            // The bars are inverted: value 100 is the bottom and means level 0.
            QCOMPARE(f.scroll(k)->value(), 100);
            QCOMPARE(f.label(QStringLiteral("NiveauLabelo(%1)").arg(k))->text(), QStringLiteral(" 0"));
            QCOMPARE(f.label(QStringLiteral("NiveauLabel(%1)").arg(k))->text(), QStringLiteral(" 0"));
            QCOMPARE(f.barTwips(QStringLiteral("Niveau(%1)").arg(k)).height(), 0.0);
            QVERIFY(!f.curveBox(k)->isChecked());
        }
        QVERIFY(f.button("simuboutton")->isEnabled());
        QVERIFY(!f.button("pausebouton")->isEnabled());
        QVERIFY(!f.button("arreterbouton")->isEnabled());
        QVERIFY(!f.button("effacerbouton")->isEnabled());
        // The particle surface is empty.
        const QImage& image = f.particles->image();
        // Every third pixel in both directions is enough, because a dot is 8 px wide and cannot
        // fall between the samples.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(255, 255, 255));
        // Checking a curve box before any simulation draws nothing.
        f.curveBox(1)->setChecked(true);
        // With no simulation stored the box redraws nothing at all, not even the axes.
        QVERIFY(f.curves->operations().empty());
    }

    // Several rows press more often than the range allows: seven steps of 10 % from 50 % would be
    // 120 %, and fifty steps of 2 from 20 collisions would be 120; both stop at 100. The last
    // column shows that the timer's interval changes with the collisions alone.
    void parameterButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::newRow("A-B probability up to 100 %") << "Command2" << 7 << "TextAB" << " 100" << 43;
        QTest::newRow("A-B probability down to 0 %") << "Command1" << 7 << "TextAB" << " 0" << 43;
        QTest::newRow("C-D probability to 30 %") << "Command4" << 3 << "TextCD" << " 30" << 43;
        QTest::newRow("C-D probability stays at 0 %") << "Command3" << 2 << "TextCD" << " 0" << 43;
        QTest::newRow("collisions up to 100: 10 ms") << "Command6" << 50 << "Textnr" << " 100" << 10;
        QTest::newRow("collisions down to 2: 50 ms") << "Command5" << 20 << "Textnr" << " 2" << 50;
        QTest::newRow("collisions 24") << "Command6" << 2 << "Textnr" << " 24" << 41;
        QTest::newRow("solvent up to 500") << "Command7" << 12 << "textnsolvant" << " 500" << 43;
        QTest::newRow("solvent stays at 0") << "Command8" << 1 << "textnsolvant" << " 0" << 43;
    }
    void parameterButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, interval);
        Fixture f;
        // qPrintable points into a temporary that lives to the end of this statement, so its
        // result is passed on directly and not kept in a variable.
        f.click(qPrintable(button), presses);
        QCOMPARE(f.box(qPrintable(box))->text(), text);
        QCOMPARE(f.timer()->interval(), interval);
    }

    // Level = (100 - value) * 5, so D at 37 gives 63 * 5 = 315.
    void levelBars_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("A at the top") << 1 << 0 << 500.0 << " 500";
        QTest::newRow("B one arrow up") << 2 << 99 << 5.0 << " 5";
        QTest::newRow("C one page up") << 3 << 90 << 50.0 << " 50";
        QTest::newRow("D at 37") << 4 << 37 << 315.0 << " 315";
    }
    void levelBars()
    {
        QFETCH(int, k);
        QFETCH(int, value);
        QFETCH(double, level);
        QFETCH(QString, text);
        Fixture f;
        f.show(QSize(1900, 1300)); // the bars follow the design, not the window
        f.scroll(k)->setValue(value);
        QCOMPARE(f.window().state().niveauinitial[size_t(k)], level);
        QCOMPARE(f.label(QStringLiteral("NiveauLabelo(%1)").arg(k))->text(), text);
        // At rest the right-hand column repeats the initial state, so both numbers have to follow
        // the scroll bar.
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(%1)").arg(k))->text(), text);
        for (const QString& name : {QStringLiteral("Niveauo(%1)"), QStringLiteral("Niveau(%1)")}) {
            const QRectF r = f.barTwips(name.arg(k));
            QVERIFY(std::abs(r.height() - level * kFullScaleTwips / 500) < 1e-9);
            // The foot of the bar is fixed and its top moves, so position and height have to
            // change together.
            QVERIFY(std::abs(r.bottom() - kBaseTwips) < 1e-9);
            QVERIFY(std::abs(r.width() - 375) < 1e-9);
            const double s = f.window().form()->scale();
            // The widget on screen is the twip size times the form's scale, at 15 twips to the
            // pixel; one pixel is allowed for rounding to whole pixels.
            QVERIFY(std::abs(f.find<QWidget>(name.arg(k))->height() - r.height() * s / 15) <= 1);
        }
        // Its number and its letter centred under each bar.
        const std::array<QString, 2> values{QStringLiteral("NiveauLabelo(%1)"), QStringLiteral("NiveauLabel(%1)")};
        const std::array<QString, 2> bars{QStringLiteral("Niveauo(%1)"), QStringLiteral("Niveau(%1)")};
        for (size_t side = 0; side < 2; ++side) {
            const double centre = f.barTwips(bars[side].arg(k)).center().x();
            QVERIFY(std::abs(f.barTwips(values[side].arg(k)).center().x() - centre) < 1e-9);
            // The letters are numbered from 0 across both columns: 0 to 3 on the left and 4 to 7
            // on the right. B, k = 2, has Label1(1) and Label1(5).
            const QString letter = QStringLiteral("Label1(%1)").arg(side == 0 ? k - 1 : k + 3);
            QCOMPARE(f.label(letter)->text(), QString(QChar(u'A' + k - 1)));
            QVERIFY(std::abs(f.barTwips(letter).center().x() - centre) < 1e-9);
        }
        // The other species keep their bars at 0.
        const int other = k % 4 + 1;
        QCOMPARE(f.barTwips(QStringLiteral("Niveau(%1)").arg(other)).height(), 0.0);
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat initial"));
    }

    // Each species in its colour: both its bars, and the frame around its
    // curve's box, 4 px wide.
    // The particles stand on white, whatever the system's colours.
    void particlesOnWhite()
    {
        // The palette belongs to the whole application and would reach the later tests, so it is
        // kept here to be put back.
        const QPalette saved = QApplication::palette();
        QPalette grey = saved;
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            grey.setColor(role, QColor(128, 128, 128));
        QApplication::setPalette(grey);
        // A failing QCOMPARE returns from the function at once; the guard restores the palette on
        // that path too. Being declared before the Fixture, it runs after the window is gone.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        // Built after the palette change, so the window comes up under the grey colours.
        Fixture f;
        QCOMPARE(f.find<Surface>(QStringLiteral("Tableau1"))->backgroundColor(), QColor(255, 255, 255));
    }

    void speciesColours_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("A red") << 1 << kRed;
        QTest::newRow("B blue") << 2 << kBlue;
        QTest::newRow("C green") << 3 << kGreen;
        QTest::newRow("D yellow") << 4 << kYellow;
    }
    void speciesColours()
    {
        QFETCH(int, k);
        QFETCH(QColor, colour);
        Fixture f;
        for (const QString& name : {QStringLiteral("Niveauo(%1)"), QStringLiteral("Niveau(%1)")})
            QCOMPARE(f.find<ShapeControl>(name.arg(k))->borderColour(), colour);
        // The frames are numbered from 0 while the bars and boxes are numbered from 1, hence k -
        // 1.
        auto* frame = f.find<ShapeControl>(QStringLiteral("Shape1(%1)").arg(k - 1));
        QCOMPARE(frame->borderColour(), colour);
        QCOMPARE(frame->borderWidth(), 4);
        // The frame has to surround the box of the same species, which ties the two numberings
        // together.
        QVERIFY(f.barTwips(QStringLiteral("Shape1(%1)").arg(k - 1))
                    .contains(f.barTwips(QStringLiteral("CourbeCheck(%1)").arg(k))));
    }

    void particlePictureOfStepZero()
    {
        // 500 A and 500 B: 125 red and 125 blue dots 8 px wide, where the
        // shared generator puts them, x then y.
        Fixture f;
        f.click("Command7", 2); // 100 solvent molecules
        f.setLevel(1, 500);
        // The copy is taken between the two level changes: setting A has already drawn a picture
        // and used up numbers, and setting B draws the one checked here. Taken earlier or later,
        // it would be out of step with the dots.
        SharedRandom replay = sharedRandom();
        f.particles->clearOperations();
        f.setLevel(2, 500);
        const auto& ops = f.particles->operations();
        // One clearing and three sets of dots. C and D are at 0 and add no operation of their own.
        QCOMPARE(ops.size(), size_t(4));
        QCOMPARE(ops[0].kind, SurfaceOp::Clear);
        const double W = f.particles->scaleWidth(), H = f.particles->scaleHeight();
        // In drawing order, which is also the order of the random numbers: 500 / 4 = 125 for A and
        // for B, then 100 / 4 = 25 for the solvent. Swapping two sets would change the positions
        // of both.
        const std::array<std::pair<QColor, size_t>, 3> sets{{{kRed, 125}, {kBlue, 125}, {kGrey, 25}}};
        for (size_t i = 0; i < sets.size(); ++i) {
            const SurfaceOp& op = ops[i + 1];
            QCOMPARE(op.colour, sets[i].first);
            QCOMPARE(op.points.size(), sets[i].second);
            QCOMPARE(op.width, 8);
            for (const QPointF& p : op.points) {
                // Two separate statements fix the order x, then y. As arguments of one constructor
                // call the two draws could be evaluated in either order.
                const double x = replay.next() * W;
                const double y = replay.next() * H;
                QVERIFY(near(p, QPointF(x, y)));
            }
        }
    }


    void axes()
    {
        Fixture f;
        f.curves->clearOperations();
        // A repaint adds the axes over what is there, which is why no clearing is expected below.
        f.window().requestPaint();
        const auto lines = test::opsOfKind(*f.curves, SurfaceOp::Line, QColor(0, 0, 0));
        // Two axis lines with two arrowhead strokes each make 6; with 20 marks across and 19 up
        // that is 45.
        QCOMPARE(lines.size(), size_t(45));
        QCOMPARE(test::countOps(*f.curves, SurfaceOp::Clear), 0); // the curves stay
        for (const SurfaceOp& op : lines)
            QCOMPARE(op.width, 1);
        const double W = f.curves->scaleWidth(), H = f.curves->scaleHeight();
        // The origin lies one hundredth of the width from the left edge and a twentieth of the
        // height above the bottom. x0 also serves as the length of the arrowheads in both
        // directions.
        const double x0 = W / 100, y0 = 0.95 * H;
        QVERIFY(test::lineFrom(lines, {x0, y0}, {x0, 0}));
        QVERIFY(test::lineFrom(lines, {x0, 0}, {0, x0}));
        QVERIFY(test::lineFrom(lines, {x0, 0}, {2 * x0 + 1, x0}));
        QVERIFY(test::lineFrom(lines, {x0, y0}, {W, y0}));
        QVERIFY(test::lineFrom(lines, {W, y0}, {W - x0, y0 - x0}));
        QVERIFY(test::lineFrom(lines, {W, y0}, {W - x0, y0 + x0}));
        for (int i = 1; i <= 20; ++i) {
            // The axis is cut into 20 parts and each mark stands at the start of one: the first is
            // at the origin, and none stands at W, where the arrowhead is.
            const double xi = x0 + (i - 1) * (W - x0) / 20;
            QVERIFY(test::lineFrom(lines, {xi, y0 - 2}, {xi, y0 + 3}));
        }
        for (int i = 1; i <= 19; ++i) {
            // Marks a twentieth of the height apart, from the origin up to y0 - 18 * H / 20 = 0.05
            // * H, one interval below the top.
            const double yi = y0 - (i - 1) * H / 20;
            QVERIFY(test::lineFrom(lines, {x0 + 2, yi}, {x0 - 3, yi}));
        }
        // The axes are drawn 1 px wide; afterwards the width is 2 again, the width the curves'
        // points are plotted with.
        QCOMPARE(f.curves->drawWidth(), 2);
    }

    void clearForgetsTheCurves()
    {
        Fixture f;
        f.setLevel(1, 500);
        f.setLevel(2, 250);
        f.click("simuboutton");
        // Twenty steps and a stop leave both a stored curve and a final state on show, so that
        // clearing has something to remove from each.
        f.tick(20);
        f.click("arreterbouton");
        f.curves->clearOperations();
        f.click("effacerbouton");
        // The surface is wiped before the axes are drawn again; the other way round they would be
        // lost.
        QCOMPARE(f.curves->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(test::countOps(*f.curves, SurfaceOp::Line), 45);
        QVERIFY(!f.button("arreterbouton")->isEnabled());
        // The right-hand column is back at the initial amounts, A at 500 and C at 0, so the levels
        // survive the clearing.
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 500"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 0"));
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(true); // nothing stored any more
        QVERIFY(f.curves->operations().empty());
    }

    void quitLeavesTheSimulationRunning()
    {
        Fixture f;
        f.setLevel(1, 100);
        f.click("simuboutton");
        // The scripted answers are used up in order: No keeps the window open, and Yes closes it
        // at the second request.
        f.script.answers = {Answer::No, Answer::Yes};
        QVERIFY(!f.window().requestQuit());
        QVERIFY(f.window().isVisible());
        QVERIFY(f.window().requestQuit());
        // Each request asked its own question; the first answer is not remembered.
        QCOMPARE(f.script.asked.size(), size_t(2));
        QCOMPARE(f.script.asked[0].text, QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?"));
        QCOMPARE(f.script.asked[0].title, QStringLiteral("Quitter"));
        QCOMPARE(f.script.asked[0].buttons, Buttons::YesNoCancel);
        QVERIFY(!f.window().isVisible());
        // Closing hides the window without stopping the timer, so the simulation goes on behind
        // it.
        QVERIFY(f.timer()->isTicking());
    }
};

QTEST_MAIN(TestReactionWindow)
#include "tst_reaction_window.moc"
