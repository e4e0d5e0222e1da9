// The bench window: load and reset, the control panel, the check-box
// cascades, the option entries, and the view as recorded on the surface.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "optics/bench/bench_window.h"
#include "shell/surface.h"

using namespace soravel;
using soravel::optics::BenchState;

namespace {

struct Fixture {
    ScriptedDialogs script;
    BenchWindow window{*activityInfo(QStringLiteral("Bancoptique1"))};
    Surface& table;
    double W, H;
    Fixture() : table(*window.table())
    {
        window.load();
        W = table.scaleWidth();
        H = table.scaleHeight();
        table.setRecording(true);
    }
    // The operations of one fresh refresh.
    const std::vector<SurfaceOp>& refresh()
    {
        table.clearOperations();
        window.fullRefresh();
        return table.operations();
    }
    double px(double x) const { return window.state().echellebanc * (x - window.state().xmin); }
    static bool hasLine(const std::vector<SurfaceOp>& ops, QPointF a, QPointF b, double tol = 0.01)
    {
        for (const auto& op : ops)
            if (op.kind == SurfaceOp::Line &&
                ((QLineF(op.points[0], a).length() < tol && QLineF(op.points[1], b).length() < tol) ||
                 (QLineF(op.points[0], b).length() < tol && QLineF(op.points[1], a).length() < tol)))
                return true;
        return false;
    }
    static const SurfaceOp* lineFrom(const std::vector<SurfaceOp>& ops, QPointF a, QPointF b, double tol = 0.01)
    {
        for (const auto& op : ops)
            if (op.kind == SurfaceOp::Line && QLineF(op.points[0], a).length() < tol &&
                QLineF(op.points[1], b).length() < tol)
                return &op;
        return nullptr;
    }
};

} // namespace

class TestBenchWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void afterLoad()
    {
        Fixture f;
        BenchWindow& w = f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Simulation d'un banc d'optique"));
        QCOMPARE(f.W, 997.0);
        QCOMPARE(f.H, 341.0);
        // The surface is empty: only the clear.
        const auto& ops = f.refresh();
        QCOMPARE(ops.size(), size_t(1));
        QCOMPARE(ops[0].kind, SurfaceOp::Clear);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!w.tfocale(i)->isEnabled());
            QVERIFY(w.tfocale(i)->text().isEmpty());
            QVERIFY(w.position(i)->text().isEmpty());
        }
        QVERIFY(w.tailleObjet()->text().isEmpty() && !w.tailleObjet()->isEnabled());
        QVERIFY(w.ecranText()->text().isEmpty() && !w.ecranText()->isEnabled());
        QVERIFY(!w.comboxpas()->isEnabled());
        QVERIFY(w.check(11)->isChecked() && w.check(12)->isChecked() && w.check(13)->isChecked());
        QVERIFY(w.option(QStringLiteral("tracauto"))->isChecked());
        QVERIFY(!w.option(QStringLiteral("coul"))->isChecked());
        QCOMPARE(w.defaultButton(), w.button(QStringLiteral("valider")));
        // The précision list: a tenth, a hundredth and a thousandth of the span.
        QCOMPARE(w.comboxpas()->count(), 3);
        QCOMPARE(w.comboxpas()->itemText(0), QStringLiteral(" .2"));
        QCOMPARE(w.comboxpas()->itemText(1), QStringLiteral(" .02"));
        QCOMPARE(w.comboxpas()->itemText(2), QStringLiteral(" .002"));
        QCOMPARE(w.comboxpas()->currentText(), QStringLiteral(" .02"));
    }

    void tickingLensOne()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.checkLentille(1)->setChecked(true);
        QCOMPARE(w.tfocale(1)->text(), QStringLiteral(" .2"));
        QCOMPARE(w.position(1)->text(), QStringLiteral(" 0"));
        QCOMPARE(w.rayonLentille(1)->text(), QStringLiteral(" .1"));
        QVERIFY(w.tfocale(1)->isEnabled());
        QVERIFY(w.comboxpas()->isEnabled());
        // O1, F1 and F'1 at 0, -0.2 and 0.2, a quarter of their width right of the point.
        const std::pair<const char*, double> letters[] = {{"Olabel(1)", 0.0}, {"Flabel(1)", -0.2}, {"Fplabel(1)", 0.2}};
        for (const auto& [name, x] : letters) {
            SceneLabel* l = w.label(QString::fromLatin1(name));
            QVERIFY(l->isVisibleTo(&w));
            QVERIFY(std::abs(l->position().x() - (f.px(x) + l->designSize().width() / 4)) < 1e-9);
            QVERIFY(std::abs(l->position().y() - (f.H / 2 + l->designSize().height() / 4)) < 1e-9);
        }
        QVERIFY(!w.label(QStringLiteral("Olabel(2)"))->isVisibleTo(&w));
        // Three marker points on the axis and the lens symbol with outward arrowheads.
        const auto& ops = f.refresh();
        int markers = 0;
        for (const auto& op : ops)
            markers += op.kind == SurfaceOp::Points && op.width == 3 && op.points[0].y() == f.H / 2;
        QCOMPARE(markers, 3);
        const double xL = f.px(0);
        const double yT = f.H / 2 - w.state().echellehauteur * 0.1;
        QVERIFY(Fixture::hasLine(ops, {xL, yT}, {xL - 8, yT + 8}));
        // Unticked again: the texts empty, the rim radius kept.
        w.checkLentille(1)->setChecked(false);
        QVERIFY(w.tfocale(1)->text().isEmpty());
        QCOMPARE(w.rayonLentille(1)->text(), QStringLiteral(" .1"));
        QVERIFY(w.comboxpas()->isEnabled()); // once enabled, stays enabled
    }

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
        f.window.checkLentille(2)->setChecked(true);
        f.window.mutableState().focale[2] = focal;
        const auto& ops = f.refresh();
        const double xL = f.px(0.5);
        const double yT = f.H / 2 - f.window.state().echellehauteur * 0.1;
        const double yb = f.H / 2 + f.window.state().echellehauteur * 0.1;
        QVERIFY(Fixture::hasLine(ops, {xL, yT}, {xL - 8.0 * N, yT + 8.0 * N}));
        QVERIFY(Fixture::hasLine(ops, {xL, yb}, {xL + 8.0 * N, yb - 8.0 * N}));
        // A focal length of 0 keeps the arrowheads of the previous refresh.
        f.window.mutableState().focale[2] = 0;
        QVERIFY(Fixture::hasLine(f.refresh(), {xL, yT}, {xL - 8.0 * N, yT + 8.0 * N}));
    }

    void axisAndGraduations()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.check(19)->setChecked(true);
        w.check(7)->setChecked(true);
        const auto& ops = f.refresh();
        QVERIFY(Fixture::hasLine(ops, {0, f.H / 2}, {f.W, f.H / 2}));
        QVERIFY(Fixture::hasLine(ops, {f.W, f.H / 2}, {f.W - 8, f.H / 2 + 8}));
        for (int i = 0; i < 20; ++i)
            QVERIFY(Fixture::hasLine(ops, {f.W * i / 20, 41 * f.H / 80}, {f.W * i / 20, 39 * f.H / 80}));
        const QStringList expected = {" -1", "-.9", "-.8", "-.7", "-.6", "-.5", "-.4", "-.3", "-.2", "-.1",
                                      " 0",  " .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9"};
        for (int i = 0; i < 20; ++i) {
            SceneLabel* g = w.label(QStringLiteral("gradulabel(%1)").arg(i));
            QCOMPARE(g->text(), i == 0 ? QStringLiteral("-1") : expected[i]);
            QVERIFY(g->isVisibleTo(&w));
        }
        QVERIFY(!w.label(QStringLiteral("gradulabel(20)"))->isVisibleTo(&w));
        QVERIFY(w.label(QStringLiteral("Senslabel"))->isVisibleTo(&w));
        QCOMPARE(w.xminText()->text(), QStringLiteral("-1"));
        QCOMPARE(w.xmaxText()->text(), QStringLiteral(" 1"));
        // The axis stays in the middle under the vertical zoom; the screen grows.
        w.check(24)->setChecked(true);
        const double zoomed = w.state().echellehauteur * std::pow(1.1, 10);
        w.mutableState().echellehauteur = zoomed;
        const auto& after = f.refresh();
        QVERIFY(Fixture::hasLine(after, {0, f.H / 2}, {f.W, f.H / 2}));
        const double X = f.px(0.6);
        QVERIFY(Fixture::hasLine(after, {X, f.H / 2 - zoomed * 0.2}, {X, f.H / 2 + zoomed * 0.2}, 0.05));
    }

    void imageArrowsAndLetters()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.checkLentille(1)->setChecked(true);
        w.check(10)->setChecked(true);
        w.check(15)->setChecked(true);
        w.check20(1)->setChecked(true);
        w.check9(1)->setChecked(true);
        // The B image arrow shows without any ray family, the letters do not.
        const BenchState& s = w.state();
        const double x1 = f.px(s.ximage[1]);
        const double yB1 = f.H / 2 - s.echellehauteur * s.yimage[1];
        const SurfaceOp* shaft = Fixture::lineFrom(f.refresh(), {x1, f.H / 2}, {x1, yB1});
        QVERIFY(shaft);
        QCOMPARE(shaft->style, DrawStyle::Solid); // real image
        QVERIFY(!w.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        w.check(4)->setChecked(true);
        QVERIFY(w.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        QVERIFY(w.label(QStringLiteral("Bimagelabel(1)"))->isVisibleTo(&w));
        // A virtual image (object inside the focal length): dotted.
        w.mutableState().abscisseA = -0.1;
        const auto& ops = f.refresh();
        const double xv = f.px(w.state().ximage[1]);
        const SurfaceOp* virtualShaft =
            Fixture::lineFrom(ops, {xv, f.H / 2}, {xv, f.H / 2 - s.echellehauteur * s.yimage[1]});
        QVERIFY(virtualShaft);
        QCOMPARE(virtualShaft->style, DrawStyle::Dotted);
        // An image at "infinity" gets no letter.
        w.mutableState().abscisseA = -0.2;
        f.refresh();
        QCOMPARE(w.state().ximage[1], 1000.0);
        QVERIFY(!w.label(QStringLiteral("Aimagelabel(1)"))->isVisibleTo(&w));
        QVERIFY(!w.label(QStringLiteral("Bimagelabel(1)"))->isVisibleTo(&w));
    }

    void objectCascades()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.check(10)->setChecked(true);
        QVERIFY(w.check(8)->isChecked()); // "Afficher A et B" comes with the object
        QCOMPARE(w.tailleObjet()->text(), QStringLiteral(" .05"));
        QCOMPARE(w.positionObjet()->text(), QStringLiteral("-.5"));
        w.mutableState().abscisseA = -0.42;
        w.check(17)->setChecked(true);
        QVERIFY(!w.check(10)->isChecked());
        QCOMPARE(w.tailleObjet()->text(), QStringLiteral("infini"));
        QCOMPARE(w.positionObjet()->text(), QStringLiteral("infini"));
        QCOMPARE(w.tetaText()->text(), QStringLiteral(" .1"));
        QVERIFY(w.button(QStringLiteral("Command2"))->isEnabled());
        QCOMPARE(w.state().abscisseA, -1000.0);
        // Unticking leaves no object; "Objet AB" brings the saved one back.
        w.check(17)->setChecked(false);
        QVERIFY(!w.state().objetpresent());
        QVERIFY(!w.button(QStringLiteral("Command2"))->isEnabled());
        w.check(10)->setChecked(true);
        QCOMPARE(w.state().abscisseA, -0.42);
        QCOMPARE(w.positionObjet()->text(), QStringLiteral("-.42"));
    }

    void selectAllCascades()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.check(16)->setChecked(true);
        for (int j = 1; j <= 3; ++j)
            QVERIFY(w.check20(j)->isChecked() && w.check9(j)->isChecked() && w.check21(j)->isChecked());
        for (int n : {8, 11, 12, 13, 15})
            QVERIFY(w.check(n)->isChecked());
        w.check9(2)->setChecked(false);
        QVERIFY(!w.check(16)->isChecked());

        // Rays: "Tout sélectionner" while tracing by hand starts again at step 0.
        w.option(QStringLiteral("tracauto"))->trigger();
        QVERIFY(!w.state().traceautomatique);
        w.mutableState().etape = 2;
        w.check(6)->setChecked(true);
        for (int n : {1, 2, 3, 4, 5, 14, 18})
            QVERIFY(w.check(n)->isChecked());
        QCOMPARE(w.state().etape, 0);
        w.check(14)->setChecked(false);
        QVERIFY(!w.check(6)->isChecked());
    }

    void imageBoxesFollowTheElements()
    {
        Fixture f;
        BenchWindow& w = f.window;
        QVERIFY(!w.check20(1)->isVisibleTo(&w));
        w.checkLentille(2)->setChecked(true);
        QVERIFY(w.check20(1)->isVisibleTo(&w) && w.check9(1)->isVisibleTo(&w));
        QVERIFY(!w.check20(2)->isVisibleTo(&w));
        QVERIFY(!w.check21(1)->isVisibleTo(&w));
        w.option(QStringLiteral("Objetcentre"))->trigger();
        QVERIFY(w.state().objetABC);
        QVERIFY(w.check21(1)->isVisibleTo(&w));
    }

    void resetRestoresTheViewButNotTheEye()
    {
        Fixture f;
        BenchWindow& w = f.window;
        BenchState& s = w.mutableState();
        w.check21(2)->setChecked(true);
        w.check(19)->setChecked(true);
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
        QCOMPARE(s.focale[3], double(0.15f));
        QVERIFY(w.check21(2)->isChecked()); // the C image boxes keep their ticks
        QVERIFY(!w.check(19)->isChecked());
        QCOMPARE(w.comboxpas()->currentText(), QStringLiteral(" .02"));
    }

    void stepByStepButtons()
    {
        Fixture f;
        BenchWindow& w = f.window;
        w.button(QStringLiteral("Suivant"))->click();
        QCOMPARE(w.state().etape, 0); // no element
        w.checkLentille(1)->setChecked(true);
        w.checkLentille(2)->setChecked(true);
        w.option(QStringLiteral("tracauto"))->trigger();
        QCOMPARE(w.state().etape, 0);
        for (int expected : {1, 2, 2}) {
            w.button(QStringLiteral("Suivant"))->click();
            QCOMPARE(w.state().etape, expected);
        }
        for (int expected : {1, 0, 0}) {
            w.button(QStringLiteral("Retour"))->click();
            QCOMPARE(w.state().etape, expected);
        }
    }

    void nothingNonFiniteReachesTheSurface()
    {
        Fixture f;
        BenchWindow& w = f.window;
        for (int n : {10, 15, 19, 24})
            w.check(n)->setChecked(true);
        w.checkLentille(1)->setChecked(true);
        BenchState& s = w.mutableState();
        s.abscisseA = 1e300;
        s.positionecran = -1e300;
        const auto& ops = f.refresh();
        for (const auto& op : ops)
            for (const QPointF& p : op.points)
                QVERIFY(std::abs(p.x()) < 1e5 && std::abs(p.y()) < 1e5);
    }
};

QTEST_MAIN(TestBenchWindow)
#include "tst_bench_window.moc"
