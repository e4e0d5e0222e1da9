// The bench window: load and reset, the control panel, the check-box
// cascades, the option entries, and the view as recorded on the surface.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "tests/optics/bench/bench_fixture.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;
using soravel::optics::BenchState;
using soravel::test::hasLine;
using soravel::test::lineFrom;

namespace {

// The bench with the size of its surface, read once at construction, and the helpers that turn a
// state into expected drawing operations. W and H do not follow a later change of the surface.
struct Fixture : test::BenchFixture {
    double W, H;
    Fixture()
    {
        W = table.scaleWidth();
        H = table.scaleHeight();
    }
    QAction* option(const char* name) const { return action(name); }
    // The operations of one fresh refresh.
    const std::vector<SurfaceOp>& refresh()
    {
        // Emptying the record first leaves only what this refresh draws. The result refers to the
        // table's own list, so the next refresh changes it: finish with it, and with a line found
        // in it, before calling again.
        table.clearOperations();
        window().fullRefresh();
        return table.operations();
    }
    // Abscissa in metres to pixels from the left edge, read from the current state so that it
    // follows a change of view. With xmin -1 and 997 / 2 = 498.5 px per metre, 0.2 falls at 498.5
    // * 1.2 = 598.2.
    double px(double x) const { return window().state().echellebanc * (x - window().state().xmin); }
};

} // namespace

// Each test builds its own Fixture, so no tick or value carries over to the next one. Tests act
// either through the controls, which run their cascades, or by writing to mutableState(), which
// reaches the drawing at the next refresh.
class TestBenchWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void afterLoad()
    {
        Fixture f;
        BenchWindow& w = f.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Simulation d'un banc d'optique"));
        QCOMPARE(f.W, 997.0);
        QCOMPARE(f.H, 341.0);
        // The surface is empty: only the clear.
        const auto& ops = f.refresh();
        // Nothing is ticked yet, so a refresh clears the surface and draws nothing after it.
        QCOMPARE(ops.size(), size_t(1));
        QCOMPARE(ops[0].kind, SurfaceOp::Clear);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!f.text("tfocale", i)->isEnabled());
            QVERIFY(f.text("tfocale", i)->text().isEmpty());
            QVERIFY(f.text("position", i)->text().isEmpty());
        }
        QVERIFY(f.text("tailleobjet")->text().isEmpty() && !f.text("tailleobjet")->isEnabled());
        QVERIFY(f.text("ecrantext")->text().isEmpty() && !f.text("ecrantext")->isEnabled());
        QVERIFY(!f.precisionList()->isEnabled());
        QVERIFY(f.check(11)->isChecked() && f.check(12)->isChecked() && f.check(13)->isChecked());
        QVERIFY(f.option("tracauto")->isChecked());
        QVERIFY(!f.option("coul")->isChecked());
        QCOMPARE(w.defaultButton(), f.button("valider"));
        // The précision list: a tenth, a hundredth and a thousandth of the span.
        QCOMPARE(f.precisionList()->count(), 3);
        // Numbers are shown without the zero before the point, and with a blank where a minus sign
        // would stand. The same form comes back in the text boxes and the graduations.
        QCOMPARE(f.precisionList()->itemText(0), QStringLiteral(" .2"));
        QCOMPARE(f.precisionList()->itemText(1), QStringLiteral(" .02"));
        QCOMPARE(f.precisionList()->itemText(2), QStringLiteral(" .002"));
        QCOMPARE(f.precisionList()->currentText(), QStringLiteral(" .02"));
    }

    void tickingLensOne()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        QCOMPARE(f.text("tfocale", 1)->text(), QStringLiteral(" .2"));
        QCOMPARE(f.text("position", 1)->text(), QStringLiteral(" 0"));
        QCOMPARE(f.text("Rayonlentille", 1)->text(), QStringLiteral(" .1"));
        QVERIFY(f.text("tfocale", 1)->isEnabled());
        QVERIFY(f.precisionList()->isEnabled());
        // O1, F1 and F'1 at 0, -0.2 and 0.2, a quarter of their width right of the point.
        const std::pair<const char*, double> letters[] = {{"Olabel(1)", 0.0}, {"Flabel(1)", -0.2}, {"Fplabel(1)", 0.2}};
        for (const auto& [name, x] : letters) {
            SceneLabel* l = f.label(QString::fromLatin1(name));
            QVERIFY(l->isVisibleTo(&w));
            QVERIFY(std::abs(l->position().x() - (f.px(x) + l->designSize().width() / 4)) < 1e-9);
            QVERIFY(std::abs(l->position().y() - (f.H / 2 + l->designSize().height() / 4)) < 1e-9);
        }
        QVERIFY(!f.label(QStringLiteral("Olabel(2)"))->isVisibleTo(&w));
        // Three marker points on the axis and the lens symbol with outward arrowheads.
        const auto& ops = f.refresh();
        // The points marked are O, F and F', each 3 wide. The exact comparison with H / 2 holds
        // only because the axis is drawn at that very value.
        int markers = 0;
        for (const auto& op : ops)
            markers += op.kind == SurfaceOp::Points && op.width == 3 && op.points[0].y() == f.H / 2;
        QCOMPARE(markers, 3);
        const double xL = f.px(0);
        // Pixels grow downwards, so the upper rim is found by subtracting. At 852.5 px per metre,
        // the scale after a reset, a rim radius of 0.1 puts it at 170.5 - 85.25 = 85.25.
        const double yT = f.H / 2 - w.state().echellehauteur * 0.1;
        // The wing goes back down from the tip, towards the axis, which is what makes the
        // arrowhead point outwards.
        QVERIFY(hasLine(ops, {xL, yT}, {xL - 8, yT + 8}));
        // Unticked again: the texts empty, the rim radius kept.
        f.check("Checklentille", 1)->setChecked(false);
        QVERIFY(f.text("tfocale", 1)->text().isEmpty());
        QCOMPARE(f.text("Rayonlentille", 1)->text(), QStringLiteral(" .1"));
        QVERIFY(f.precisionList()->isEnabled()); // once enabled, stays enabled
    }

    // N is the direction of the arrowheads, 1 when the focal length is positive and -1 when it is
    // negative; the expected wings are multiplied by it.
    void lensArrowheads_data()
    {
        QTest::addColumn<double>("focal");
        QTest::addColumn<int>("N");
        QTest::newRow("converging: outwards") << 0.2 << 1;
        QTest::newRow("diverging: inwards") << -0.2 << -1;
    }
    void lensArrowheads()
    {
        QFETCH(double, focal);
        QFETCH(int, N);
        Fixture f;
        f.check("Checklentille", 2)->setChecked(true);
        // Written straight to the state: the lens keeps its other values, and the new sign is seen
        // when the refresh below draws it.
        f->mutableState().focale[2] = focal;
        const auto& ops = f.refresh();
        // Lens 2 stands at 0.5 when it is first ticked.
        const double xL = f.px(0.5);
        const double yT = f.H / 2 - f->state().echellehauteur * 0.1;
        const double yb = f.H / 2 + f->state().echellehauteur * 0.1;
        // The body across the rim, 2 wide; two heads 8 px long at each end.
        const SurfaceOp* body = lineFrom(ops, {xL, yT}, {xL, yb});
        QVERIFY(body);
        QCOMPARE(body->width, 2);
        // With N = 1 the wings at the top end 8 px below the tip, with N = -1 8 px above it. Both
        // sides are tried, so the sign of N matters for the vertical part only.
        for (double side : {-1.0, 1.0}) {
            QVERIFY(hasLine(ops, {xL, yT}, {xL + side * 8.0 * N, yT + 8.0 * N}));
            QVERIFY(hasLine(ops, {xL, yb}, {xL + side * 8.0 * N, yb - 8.0 * N}));
        }
        // A focal length of 0 keeps the arrowheads of the previous refresh.
        f->mutableState().focale[2] = 0;
        // 0 has no sign to choose a direction by, so this relies on the refresh made above with
        // the real focal length. One wing is enough to tell the two directions apart.
        QVERIFY(hasLine(f.refresh(), {xL, yT}, {xL - 8.0 * N, yT + 8.0 * N}));
    }

    void axisAndGraduations()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check(19)->setChecked(true);
        f.check(7)->setChecked(true);
        const auto& ops = f.refresh();
        QVERIFY(hasLine(ops, {0, f.H / 2}, {f.W, f.H / 2}));
        QVERIFY(hasLine(ops, {f.W, f.H / 2}, {f.W - 8, f.H / 2 + 8}));
        // One tick every 997 / 20 = 49.85 px, that is every 0.1 m. The axis is at 40 H / 80, so a
        // tick reaches H / 80 on either side of it.
        for (int i = 0; i < 20; ++i)
            QVERIFY(hasLine(ops, {f.W * i / 20, 41 * f.H / 80}, {f.W * i / 20, 39 * f.H / 80}));
        const QStringList expected = {" -1", "-.9", "-.8", "-.7", "-.6", "-.5", "-.4", "-.3", "-.2", "-.1",
                                      " 0",  " .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9"};
        for (int i = 0; i < 20; ++i) {
            SceneLabel* g = f.label(QStringLiteral("gradulabel(%1)").arg(i));
            // The first graduation reads "-1" without the blank that the list has, so that entry
            // is replaced rather than compared.
            QCOMPARE(g->text(), i == 0 ? QStringLiteral("-1") : expected[i]);
            QVERIFY(g->isVisibleTo(&w));
        }
        // The twentieth step falls on the right edge, where the axis ends in its arrowhead; it
        // gets no graduation.
        QVERIFY(!f.label(QStringLiteral("gradulabel(20)"))->isVisibleTo(&w));
        QVERIFY(f.label(QStringLiteral("Senslabel"))->isVisibleTo(&w));
        QCOMPARE(f.text("Xmintext")->text(), QStringLiteral("-1"));
        QCOMPARE(f.text("Xmaxtext")->text(), QStringLiteral(" 1"));
        // The axis stays in the middle under the vertical zoom; the screen grows.
        f.check(24)->setChecked(true);
        // Ten zoom steps of 1.1 multiply the height scale by about 2.59.
        const double zoomed = w.state().echellehauteur * std::pow(1.1, 10);
        w.mutableState().echellehauteur = zoomed;
        const auto& after = f.refresh();
        QVERIFY(hasLine(after, {0, f.H / 2}, {f.W, f.H / 2}));
        const double X = f.px(0.6);
        // The screen spans 0.2 m on each side of the axis. At this zoom that is about 442 px, well
        // beyond the surface's half height of 170.5, and the line is still expected with its full
        // length.
        QVERIFY(hasLine(after, {X, f.H / 2 - zoomed * 0.2}, {X, f.H / 2 + zoomed * 0.2}, 0.05));
    }

    void imageArrowsAndLetters()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check("Checklentille", 1)->setChecked(true);
        f.check(10)->setChecked(true);
        f.check(15)->setChecked(true);
        f.check("Check20", 1)->setChecked(true);
        f.check("Check9", 1)->setChecked(true);
        // The B image arrow shows without any ray family, the letters do not.
        const BenchState& s = w.state();
        // Read before the refresh, so the ticks above must already have computed the image chain.
        // With the object at -0.5 and f' = 0.2 the image is at 1/3, inverted, and its shaft goes
        // down from the axis.
        const double x1 = f.px(s.ximage[1]);
        const double yB1 = f.H / 2 - s.echellehauteur * s.yimage[1];
        const SurfaceOp* shaft = lineFrom(f.refresh(), {x1, f.H / 2}, {x1, yB1});
        QVERIFY(shaft);
        QCOMPARE(shaft->style, DrawStyle::Solid); // real image
        QVERIFY(!f.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        // One ray family is enough to bring out the letters of A and B.
        f.check(4)->setChecked(true);
        QVERIFY(f.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        QVERIFY(f.label(QStringLiteral("Bimagelabel(1)"))->isVisibleTo(&w));
        // A virtual image (object inside the focal length): dotted.
        w.mutableState().abscisseA = -0.1;
        const auto& ops = f.refresh();
        // Taken after the refresh, which recomputes the chain from the new abscissa; before it,
        // ximage would still hold the real image.
        const double xv = f.px(w.state().ximage[1]);
        const SurfaceOp* virtualShaft =
            lineFrom(ops, {xv, f.H / 2}, {xv, f.H / 2 - s.echellehauteur * s.yimage[1]});
        QVERIFY(virtualShaft);
        QCOMPARE(virtualShaft->style, DrawStyle::Dotted);
        // An image at "infinity" gets no letter.
        w.mutableState().abscisseA = -0.2;
        f.refresh();
        // The object is in the focal plane, where the chain gives 1000 in place of infinity. The
        // letters are hidden on account of that value.
        QCOMPARE(w.state().ximage[1], 1000.0);
        QVERIFY(!f.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        QVERIFY(!f.label(QStringLiteral("Bimagelabel(1)"))->isVisibleTo(&w));
    }

    void objectCascades()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check(10)->setChecked(true);
        QVERIFY(f.check(8)->isChecked()); // "Afficher A et B" comes with the object
        QCOMPARE(f.text("tailleobjet")->text(), QStringLiteral(" .05"));
        QCOMPARE(f.text("positionobjet")->text(), QStringLiteral("-.5"));
        // A place other than the -.5 of the start, so that the checks further down can tell a
        // restored value from a default one.
        w.mutableState().abscisseA = -0.42;
        f.check(17)->setChecked(true);
        // The object at infinity and "Objet AB" exclude each other: ticking one unticks the other.
        // The abscissa becomes -1000, and the boxes show "infini" instead of that number.
        QVERIFY(!f.check(10)->isChecked());
        QCOMPARE(f.text("tailleobjet")->text(), QStringLiteral("infini"));
        QCOMPARE(f.text("positionobjet")->text(), QStringLiteral("infini"));
        QCOMPARE(f.text("tetaText")->text(), QStringLiteral(" .1"));
        QVERIFY(f.button("Command2")->isEnabled());
        QCOMPARE(w.state().abscisseA, -1000.0);
        // Unticking leaves no object, its place and size those saved (a
        // scheme saved now keeps them); "Objet AB" brings it back.
        f.check(17)->setChecked(false);
        QVERIFY(!w.state().objetpresent());
        QCOMPARE(w.state().abscisseA, -0.42);
        QCOMPARE(w.state().tailleAB, 0.05);
        QVERIFY(!f.button("Command2")->isEnabled());
        f.check(10)->setChecked(true);
        QCOMPARE(w.state().abscisseA, -0.42);
        QCOMPARE(f.text("positionobjet")->text(), QStringLiteral("-.42"));
    }

    void selectAllCascades()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.check(16)->setChecked(true);
        for (int j = 1; j <= 3; ++j)
            QVERIFY(f.check("Check20", j)->isChecked() && f.check("Check9", j)->isChecked() && f.check("Check21", j)->isChecked());
        for (int n : {8, 11, 12, 13, 15})
            QVERIFY(f.check(n)->isChecked());
        // A group's box stands for all of its members, so losing a single one must untick it.
        f.check("Check9", 2)->setChecked(false);
        QVERIFY(!f.check(16)->isChecked());

        // Rays: "Tout sélectionner" while tracing by hand starts again at step 0.
        f.option("tracauto")->trigger();
        QVERIFY(!w.state().traceautomatique);
        // Any step but 0 would do: it makes the return to 0 visible.
        w.mutableState().etape = 2;
        f.check(6)->setChecked(true);
        for (int n : {1, 2, 3, 4, 5, 14, 18})
            QVERIFY(f.check(n)->isChecked());
        QCOMPARE(w.state().etape, 0);
        f.check(14)->setChecked(false);
        QVERIFY(!f.check(6)->isChecked());
    }

    void imageBoxesFollowTheElements()
    {
        Fixture f;
        BenchWindow& w = f.window();
        QVERIFY(!f.check("Check20", 1)->isVisibleTo(&w));
        // The image boxes are numbered by rank among the elements present, not by lens: lens 2
        // alone brings out the boxes of image 1.
        f.check("Checklentille", 2)->setChecked(true);
        QVERIFY(f.check("Check20", 1)->isVisibleTo(&w) && f.check("Check9", 1)->isVisibleTo(&w));
        QVERIFY(!f.check("Check20", 2)->isVisibleTo(&w));
        QVERIFY(!f.check("Check21", 1)->isVisibleTo(&w));
        // The boxes for the image of C have a use only with the object that has a C, so they
        // appear when it is chosen.
        f.option("Objetcentre")->trigger();
        QVERIFY(w.state().objetABC);
        QVERIFY(f.check("Check21", 1)->isVisibleTo(&w));
    }

    void resetRestoresTheViewButNotTheEye()
    {
        Fixture f;
        BenchWindow& w = f.window();
        // A reference to the live state: the values compared after the reset are the ones it has
        // just written.
        BenchState& s = w.mutableState();
        f.check("Check21", 2)->setChecked(true);
        f.check(19)->setChecked(true);
        for (int n = 1; n <= 3; ++n) { // the A and B image boxes of every lens
            f.check("Check9", n)->setChecked(true);
            f.check("Check20", n)->setChecked(true);
        }
        // Each value is moved away from its default first, or the checks after the reset would
        // prove nothing.
        s.xmin = -3;
        s.xmax = 2;
        s.precision = 0.5;
        s.echellehauteur *= 1.21;
        s.distanceretine = 0.15f;
        w.resetBench();
        QCOMPARE(s.xmin, -1.0);
        QCOMPARE(s.xmax, 1.0);
        QCOMPARE(s.precision, 0.02);
        QCOMPARE(s.echellehauteur, f.H / 0.4);
        QCOMPARE(s.distanceretine, 0.15f);
        // The eye's focal length is set again from the retina distance that was kept, not from a
        // default.
        QCOMPARE(s.focale[3], double(0.15f));
        QVERIFY(f.check("Check21", 2)->isChecked()); // the C image boxes keep their ticks
        QVERIFY(!f.check(19)->isChecked());
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(!f.check("Check9", n)->isChecked() && !f.check("Check20", n)->isChecked(), qPrintable(QString::number(n)));
        // The list had no entry for 0.5; after the reset it must show the restored precision
        // again.
        QCOMPARE(f.precisionList()->currentText(), QStringLiteral(" .02"));
    }

    void stepByStepButtons()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.button("Suivant")->click();
        // The step cannot exceed the number of elements, and there are none yet.
        QCOMPARE(w.state().etape, 0); // no element
        f.check("Checklentille", 1)->setChecked(true);
        f.check("Checklentille", 2)->setChecked(true);
        f.option("tracauto")->trigger();
        // Automatic tracing had gone through both lenses; switching to tracing by hand starts from
        // the object alone.
        QCOMPARE(w.state().etape, 0);
        // The third click in each direction changes nothing: the step stops at 2, the number of
        // elements, and then at 0.
        for (int expected : {1, 2, 2}) {
            f.button("Suivant")->click();
            QCOMPARE(w.state().etape, expected);
        }
        for (int expected : {1, 0, 0}) {
            f.button("Retour")->click();
            QCOMPARE(w.state().etape, expected);
        }
    }

    void nothingNonFiniteReachesTheSurface()
    {
        Fixture f;
        BenchWindow& w = f.window();
        for (int n : {10, 15, 19, 24})
            f.check(n)->setChecked(true);
        f.check("Checklentille", 1)->setChecked(true);
        BenchState& s = w.mutableState();
        // Finite values, but their pixel positions are far beyond what a surface can draw. The
        // bounds below also reject a NaN, since any comparison with it is false.
        s.abscisseA = 1e300;
        s.positionecran = -1e300;
        const auto& ops = f.refresh();
        for (const auto& op : ops)
            for (const QPointF& p : op.points)
                QVERIFY(std::abs(p.x()) < 1e5 && std::abs(p.y()) < 1e5);
    }
};

// Unlike the model's test, this one creates widgets and needs the application object that this
// macro provides.
QTEST_MAIN(TestBenchWindow)
#include "tst_bench_window.moc"
