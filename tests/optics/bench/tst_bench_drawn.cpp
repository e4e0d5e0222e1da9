// What the bench draws, against the thin-lens construction worked out here:
// each ray family in its colour (from B, from A on the rim, from B on the
// rim, from C), the rim rays through and beside a second lens, the dotted
// prolongations, the direction arrowheads, the object, screen and retina, and
// every letter and marker point of the object and its images. Positions are
// computed in metres from the optics (image of a point, a ray through it) and
// mapped to Tableau pixels here: 997 x 341, x from -1 to 1, the axis in the
// middle, 852.5 px per metre upwards.
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

constexpr double W = 997, H = 341;
constexpr double kPxPerM = W / 2;  // echellebanc
constexpr double kPyPerM = H / 0.4; // echellehauteur
double px(double x) { return kPxPerM * (x + 1); }
double py(double y) { return H / 2 - kPyPerM * y; }
QPointF at(double x, double y) { return {px(x), py(y)}; }

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kCyan(0, 255, 255), kMagenta(255, 0, 255);
const QColor kBlack(0, 0, 0);

// The image of the point (A, y) by a thin lens at O of image focal length f:
// 1/OA' - 1/OA = 1/f, magnification OA'/OA.
QPointF image(double O, double f, double A, double y)
{
    const double OA = A - O;
    const double OAp = 1 / (1 / f + 1 / OA);
    return {O + OAp, y * OAp / OA};
}

// Lens 1 at 0 (f' 0.2, rim 0.1) and the object A at -0.5, B at 0.05: B1 is
// at (1/3, -1/30). Every ray leaves the lens through B1 (A1 for the rays from
// A) and reaches the right edge, x = 1.
const QPointF kB1 = image(0, 0.2, -0.5, 0.05);
double throughB1(double hLens, double x) { return hLens + (kB1.y() - hLens) / kB1.x() * x; }
double throughA1(double hLens, double x) { return hLens - hLens / kB1.x() * x; }

struct Segment {
    QPointF from, to; // metres
};
using Segments = QList<Segment>;
Segments rayFromB(double hLens)
{
    return {{{-0.5, 0.05}, {0, hLens}}, {{0, hLens}, {1, throughB1(hLens, 1)}}};
}
Segments rayFromA(double hLens)
{
    return {{{-0.5, 0}, {0, hLens}}, {{0, hLens}, {1, throughA1(hLens, 1)}}};
}
Segments mirrored(const Segments& s) // C mirrors B across the axis
{
    Segments out;
    for (const Segment& seg : s)
        out.push_back({{seg.from.x(), -seg.from.y()}, {seg.to.x(), -seg.to.y()}});
    return out;
}

struct Fixture : test::WindowFixture<BenchWindow> {
    Surface& table;
    Fixture() : WindowFixture(QStringLiteral("Bancoptique1")), table(recorded(QStringLiteral("Tableau")))
    {
        check("Checklentille(1)")->setChecked(true);
        check("Check10")->setChecked(true); // "Objet AB", which also ticks "Afficher A et B"
    }
    QCheckBox* check(const char* name) const { return find<QCheckBox>(QString::fromLatin1(name)); }
    void option(const char* name) const { find<QAction>(QString::fromLatin1(name))->trigger(); }
    SceneLabel* label(const QString& name) const { return find<SceneLabel>(name); }
    const std::vector<SurfaceOp>& refresh()
    {
        table.clearOperations();
        window().fullRefresh();
        return table.operations();
    }
    // The lines of the last refresh in one colour.
    std::vector<SurfaceOp> lines(const QColor& colour) const
    {
        return test::opsOfKind(table, SurfaceOp::Line, colour);
    }
    // Every ray line of the last refresh, whatever its colour.
    int rayLines() const
    {
        int n = 0;
        for (const QColor& c : {kRed, kGreen, kBlue, kCyan, kMagenta})
            n += int(lines(c).size());
        return n;
    }
};

// Each expected segment drawn once, 1 px wide, solid, and nothing else in that colour.
bool drawnExactly(const std::vector<SurfaceOp>& drawn, const Segments& expected, QString& why)
{
    for (const Segment& s : expected) {
        const SurfaceOp* op = test::lineFrom(drawn, at(s.from.x(), s.from.y()), at(s.to.x(), s.to.y()), 0.05);
        if (!op) {
            why = QStringLiteral("no line from (%1, %2) to (%3, %4) m")
                      .arg(s.from.x()).arg(s.from.y()).arg(s.to.x()).arg(s.to.y());
            return false;
        }
        if (op->width != 1 || op->style != DrawStyle::Solid) {
            why = QStringLiteral("width %1 or dotted").arg(op->width);
            return false;
        }
    }
    if (drawn.size() != size_t(expected.size())) {
        why = QStringLiteral("%1 lines drawn, %2 expected").arg(drawn.size()).arg(expected.size());
        return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Segments)

class TestBenchDrawn : public QObject {
    Q_OBJECT
private slots:
    // The axis is 1 pixel wide at every refresh, whatever width the last
    // one ended with (the lenses are drawn 2 wide, last).
    void axisThinAtEveryRefresh()
    {
        Fixture f;
        f.check("Check19")->setChecked(true);
        for (int i = 0; i < 2; ++i) {
            const SurfaceOp* axis = test::lineFrom(f.refresh(), {0, H / 2}, {W, H / 2});
            QVERIFY(axis);
            QCOMPARE(axis->width, 1);
        }
    }

    void initTestCase() { prepareApplication(); }

    void rayFamilies_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("centred");    // "Objet ABC centré sur l'axe": the C families
        QTest::addColumn<bool>("oneColour");  // "Couleur unique pour les rayons"
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<Segments>("segments");
        const double focalHeight = 0.05 - 0.05 / 0.3 * 0.5; // aimed at F1 (-0.2, 0): -1/30 at the lens
        QTest::newRow("B parallel, red") << "Check4" << false << false << kRed << rayFromB(0.05);
        QTest::newRow("B centre, red") << "Check2" << false << false << kRed << rayFromB(0);
        QTest::newRow("B focal, red, parallel after the lens")
            << "Check3" << false << false << kRed << rayFromB(focalHeight);
        QTest::newRow("B on the rim, blue") << "Check5" << false << false << kBlue << (rayFromB(0.1) + rayFromB(-0.1));
        QTest::newRow("A on the rim, green") << "Check1" << false << false << kGreen << (rayFromA(0.1) + rayFromA(-0.1));
        QTest::newRow("C parallel, cyan") << "Check4" << true << false << kCyan << mirrored(rayFromB(0.05));
        QTest::newRow("C centre, cyan") << "Check2" << true << false << kCyan << mirrored(rayFromB(0));
        QTest::newRow("C focal, cyan") << "Check3" << true << false << kCyan << mirrored(rayFromB(focalHeight));
        QTest::newRow("C on the rim, magenta")
            << "Check5" << true << false << kMagenta << mirrored(rayFromB(0.1) + rayFromB(-0.1));
        QTest::newRow("A on the rim in the single colour")
            << "Check1" << false << true << kRed << (rayFromA(0.1) + rayFromA(-0.1));
        QTest::newRow("B on the rim in the single colour")
            << "Check5" << false << true << kRed << (rayFromB(0.1) + rayFromB(-0.1));
    }
    void rayFamilies()
    {
        QFETCH(QString, box);
        QFETCH(bool, centred);
        QFETCH(bool, oneColour);
        QFETCH(QColor, colour);
        QFETCH(Segments, segments);
        Fixture f;
        f.option("affich"); // no arrowheads: only the rays themselves
        if (centred)
            f.option("Objetcentre");
        if (oneColour)
            f.option("coul");
        f.check(qPrintable(box))->setChecked(true);
        f.refresh();
        QString why;
        QVERIFY2(drawnExactly(f.lines(colour), segments, why), qPrintable(why));
        // Nothing else is drawn in a ray colour: the B rays of the same box
        // with the C ones, or none.
        const int others = centred ? int(segments.size()) : 0;
        QCOMPARE(f.rayLines(), int(segments.size()) + others);
    }

    void rimRaysBesideOrThroughASecondLens_data()
    {
        QTest::addColumn<double>("rim");
        QTest::addColumn<double>("rightEdge");
        // Lens 2 at 0.5, f' 0.2: the upper rim ray from B meets its plane at
        // -0.1. Beside a rim of 0.06 it goes on with its slope, -0.4; within
        // a rim of 0.12 it turns through B2, the image of B1 by lens 2.
        const QPointF B2 = image(0.5, 0.2, kB1.x(), kB1.y());
        QTest::newRow("beside the rim: undeviated") << 0.06 << -0.1 - 0.4 * 0.5;
        QTest::newRow("within the rim: through B2") << 0.12 << -0.1 + (B2.y() + 0.1) / (B2.x() - 0.5) * 0.5;
    }
    void rimRaysBesideOrThroughASecondLens()
    {
        QFETCH(double, rim);
        QFETCH(double, rightEdge);
        Fixture f;
        f.option("affich");
        f.check("Checklentille(2)")->setChecked(true);
        f.check("Check5")->setChecked(true);
        f.window().mutableState().rayonbord[2] = rim;
        f.refresh();
        const std::vector<SurfaceOp> blue = f.lines(kBlue);
        QVERIFY(test::lineFrom(blue, at(0, 0.1), at(0.5, -0.1), 0.05));
        QVERIFY(test::lineFrom(blue, at(0.5, -0.1), at(1, rightEdge), 0.05));
        QCOMPARE(blue.size(), size_t(6)); // two rays of three segments each
    }

    void arrowheadsPointAlongTheRays()
    {
        // One arrowhead in the middle of every solid segment, its two 10-pixel
        // wings going back from the middle at 0.5 rad either side of the ray.
        Fixture f;
        f.check("Check2")->setChecked(true);
        f.check("Check1")->setChecked(true);
        f.refresh();
        for (const auto& [colour, rays] : {std::pair{kRed, rayFromB(0)}, std::pair{kGreen, rayFromA(0.1) + rayFromA(-0.1)}}) {
            const std::vector<SurfaceOp> drawn = f.lines(colour);
            QCOMPARE(drawn.size(), size_t(3 * rays.size()));
            for (const Segment& s : rays) {
                const QPointF a = at(s.from.x(), s.from.y()), b = at(s.to.x(), s.to.y());
                const QPointF M = (a + b) / 2;
                const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
                for (double turn : {0.5, -0.5}) {
                    const QPointF wing = M - 10 * QPointF(std::cos(angle + turn), std::sin(angle + turn));
                    QVERIFY2(test::lineFrom(drawn, M, wing, 0.05),
                             qPrintable(QStringLiteral("wing %1 of the ray to (%2, %3)").arg(turn).arg(s.to.x()).arg(s.to.y())));
                    QVERIFY(wing.x() < M.x()); // the light goes right
                }
            }
        }
    }

    void virtualImageProlongationsAreDotted()
    {
        // A at -0.1, inside the focal length: B1 is virtual, at (-0.2, 0.1);
        // each B ray leaving the lens has a dotted prolongation back to it,
        // without an arrowhead.
        Fixture f;
        f.window().mutableState().abscisseA = -0.1;
        f.check("Check4")->setChecked(true);
        f.check("Check14")->setChecked(true);
        f.refresh();
        const QPointF B1 = image(0, 0.2, -0.1, 0.05);
        QVERIFY(std::abs(B1.x() + 0.2) < 1e-9 && std::abs(B1.y() - 0.1) < 1e-9);
        const std::vector<SurfaceOp> red = f.lines(kRed);
        const SurfaceOp* back = test::lineFrom(red, at(0, 0.05), at(B1.x(), B1.y()), 0.05);
        QVERIFY(back);
        QCOMPARE(back->style, DrawStyle::Dotted);
        int dotted = 0;
        for (const SurfaceOp& op : red)
            dotted += op.style == DrawStyle::Dotted;
        QCOMPARE(dotted, 1);
        QCOMPARE(red.size(), size_t(2 * 3 + 1)); // two solid segments with their wings, one prolongation
    }

    void objectScreenAndRetina()
    {
        Fixture f;
        f.check("Check24")->setChecked(true);          // the screen at 0.6
        f.check("Checklentille(3)")->setChecked(true); // the eye at 0.75, retina 0.125 behind
        const auto& ops = f.refresh();
        const double xA = px(-0.5), yB = py(0.05);
        const SurfaceOp* shaft = test::lineFrom(ops, {xA, H / 2}, {xA, yB});
        QVERIFY(shaft);
        QCOMPARE(shaft->colour, kBlack);
        QCOMPARE(shaft->width, 2);
        QVERIFY(test::lineFrom(ops, {xA, yB}, {xA - 5, yB + 8})); // the head's wings go back towards the axis
        QVERIFY(test::lineFrom(ops, {xA, yB}, {xA + 5, yB + 8}));
        const SurfaceOp* screen = test::lineFrom(ops, at(0.6, 0.2), at(0.6, -0.2));
        QVERIFY(screen);
        QCOMPARE(screen->colour, kBlack);
        QCOMPARE(screen->width, 3);
        const SurfaceOp* retina = test::lineFrom(ops, at(0.875, 0.1), at(0.875, -0.1), 0.05);
        QVERIFY(retina);
        QCOMPARE(retina->colour, QColor(150, 150, 150));
        QCOMPARE(retina->width, 3);
        // Their letters: the screen's at its top end, the retina's and the
        // crystalline lens's just above their top ends.
        BenchWindow& w = f.window();
        SceneLabel* screenLabel = f.label(QStringLiteral("ecranlabel"));
        SceneLabel* retinaLabel = f.label(QStringLiteral("retinelabel"));
        SceneLabel* lensLabel = f.label(QStringLiteral("cristallinLabel"));
        QVERIFY(screenLabel->isVisibleTo(&w) && retinaLabel->isVisibleTo(&w) && lensLabel->isVisibleTo(&w));
        QVERIFY(QLineF(screenLabel->position(), {px(0.6), 0}).length() < 1e-6);
        QVERIFY(QLineF(retinaLabel->position(), {px(0.875), py(0.1) - retinaLabel->designSize().height()}).length() < 0.05);
        QVERIFY(QLineF(lensLabel->position(), {px(0.75), py(0.1) - lensLabel->designSize().height()}).length() < 0.05);
        // Taken away, they take their letters with them.
        f.check("Check24")->setChecked(false);
        f.check("Checklentille(3)")->setChecked(false);
        f.refresh();
        QVERIFY(!screenLabel->isVisibleTo(&w) && !retinaLabel->isVisibleTo(&w) && !lensLabel->isVisibleTo(&w));
    }

    // The object below the axis (a negative size): its arrow points down
    // with its wings going back up, A's letter above the axis, B's under
    // the tip, C (centred object) mirrored above, each with its marker.
    void objectBelowTheAxis()
    {
        Fixture f;
        BenchWindow& w = f.window();
        f.option("Objetcentre");
        w.mutableState().tailleAB = -0.05;
        const auto& ops = f.refresh();
        const double xA = px(-0.5), yB = py(-0.05), yC = py(0.05);
        QVERIFY(test::lineFrom(ops, {xA, H / 2}, {xA, yB}));
        QVERIFY(test::lineFrom(ops, {xA, yB}, {xA - 5, yB - 8}));
        QVERIFY(test::lineFrom(ops, {xA, yB}, {xA + 5, yB - 8}));
        QVERIFY(test::lineFrom(ops, {xA, H / 2}, {xA, yC}));
        QVERIFY(test::lineFrom(ops, {xA, yC}, {xA - 5, yC + 8}));
        QVERIFY(test::lineFrom(ops, {xA, yC}, {xA + 5, yC + 8}));
        const double left = xA - f.label(QStringLiteral("Alabel"))->designSize().width() / 2;
        auto check = [&](const char* name, double top) {
            SceneLabel* l = f.label(QString::fromLatin1(name));
            QVERIFY2(l->isVisibleTo(&w), name);
            QVERIFY2(QLineF(l->position(), {left, top}).length() < 0.05, name);
        };
        check("Alabel", H / 2 - f.label(QStringLiteral("Alabel"))->designSize().height());
        check("Blabel", yB + 3);
        check("Clabel", yC - f.label(QStringLiteral("Clabel"))->designSize().height());
        std::vector<QPointF> markers;
        for (const SurfaceOp& op : ops)
            if (op.kind == SurfaceOp::Points && op.colour == kBlack && op.width == 3)
                markers.insert(markers.end(), op.points.begin(), op.points.end());
        for (double y : {0.0, -0.05, 0.05})
            QVERIFY(std::any_of(markers.begin(), markers.end(),
                                [&](QPointF m) { return QLineF(m, at(-0.5, y)).length() < 0.05; }));
    }

    void lettersAndMarkersOfTheObjectAndItsImages()
    {
        // Lens 1 at 0 (f' 0.2) and lens 2 at 0.6 (f' 0.1), object AB centred
        // (with C), one ray family ticked (image letters need one), every
        // image box ticked: each letter is centred on its point's abscissa, A
        // letters on the side of the axis away from B, B above a tip above the
        // axis and below one below it, C mirroring B; a black 3-pixel marker
        // at each point.
        Fixture f;
        BenchWindow& w = f.window();
        f.option("Objetcentre");
        f.check("Checklentille(2)")->setChecked(true);
        f.check("Check4")->setChecked(true);
        f.check("Check15")->setChecked(true);
        for (int j = 1; j <= 2; ++j)
            for (const char* box : {"Check20(%1)", "Check9(%1)", "Check21(%1)"})
                f.check(qPrintable(QString::fromLatin1(box).arg(j)))->setChecked(true);
        w.mutableState().positionlentille[2] = 0.6;
        w.mutableState().focale[2] = 0.1;
        const auto& ops = f.refresh();

        std::vector<QPointF> markers;
        for (const SurfaceOp& op : ops)
            if (op.kind == SurfaceOp::Points && op.colour == kBlack && op.width == 3)
                markers.insert(markers.end(), op.points.begin(), op.points.end());
        auto hasMarker = [&](QPointF p) {
            return std::any_of(markers.begin(), markers.end(), [&](QPointF m) { return QLineF(m, p).length() < 0.05; });
        };
        auto check = [&](const QString& name, double left, double top) {
            SceneLabel* l = f.label(name);
            QVERIFY2(l->isVisibleTo(&w), qPrintable(name));
            const QPointF expected(left, top);
            QVERIFY2(QLineF(l->position(), expected).length() < 0.05,
                     qPrintable(QStringLiteral("%1 at (%2, %3), expected (%4, %5)")
                                    .arg(name).arg(l->position().x()).arg(l->position().y())
                                    .arg(expected.x()).arg(expected.y())));
        };
        auto height = [&](const char* name) { return f.label(QString::fromLatin1(name))->designSize().height(); };

        // The object: B at 0.05 above the axis, C at 0.05 below; the three
        // letters centred by the width of A's.
        const double left = px(-0.5) - f.label(QStringLiteral("Alabel"))->designSize().width() / 2;
        check(QStringLiteral("Alabel"), left, H / 2 + 3);
        check(QStringLiteral("Blabel"), left, py(0.05) - height("Blabel"));
        check(QStringLiteral("Clabel"), left, py(-0.05) + 3);
        for (double y : {0.0, 0.05, -0.05})
            QVERIFY(hasMarker(at(-0.5, y)));

        // B1 by lens 1, B2 by lens 2 (the image of B1).
        const QPointF B[3] = {{}, kB1, image(0.6, 0.1, kB1.x(), kB1.y())};
        QVERIFY(std::abs(B[2].x() - 0.76) < 1e-9 && std::abs(B[2].y() - 0.02) < 1e-9);
        for (int j = 1; j <= 2; ++j) {
            const double x = B[j].x(), y = B[j].y();
            const double xj = px(x);
            const bool up = y > 0;
            // Every image letter is centred by the width of its A letter.
            const double half = f.label(QStringLiteral("Aimagelabel(%1)").arg(j))->designSize().width() / 2;
            auto centred = [&](const QString& name, double top) { check(name, xj - half, top); };
            const QString a = QStringLiteral("Aimagelabel(%1)").arg(j);
            const QString b = QStringLiteral("Bimagelabel(%1)").arg(j);
            const QString c = QStringLiteral("Cimagelabel(%1)").arg(j);
            centred(a, up ? H / 2 + 3 : H / 2 - f.label(a)->designSize().height());
            centred(b, up ? py(y) - f.label(b)->designSize().height() : py(y) + 3);
            centred(c, up ? py(-y) + 3 : py(-y) - f.label(c)->designSize().height());
            for (double h : {0.0, y, -y})
                QVERIFY2(hasMarker(at(x, h)), qPrintable(QStringLiteral("marker of image %1 at %2").arg(j).arg(h)));
            // The image arrows: B's black, 1 px (after the rays), its head's
            // wings going back towards the axis; C's the mirror.
            for (double tipHeight : {y, -y}) {
                const double tip = py(tipHeight);
                const double back = tipHeight > 0 ? 8 : -8;
                const SurfaceOp* shaft = test::lineFrom(ops, {xj, H / 2}, {xj, tip});
                QVERIFY2(shaft, qPrintable(QStringLiteral("arrow of image %1 to %2").arg(j).arg(tipHeight)));
                QCOMPARE(shaft->colour, kBlack);
                QCOMPARE(shaft->width, 1);
                QCOMPARE(shaft->style, DrawStyle::Solid); // both images are real
                QVERIFY(test::lineFrom(ops, {xj, tip}, {xj - 8, tip + back}));
                QVERIFY(test::lineFrom(ops, {xj, tip}, {xj + 8, tip + back}));
            }
        }
        QCOMPARE(markers.size(), size_t(3 + 2 * 3 + 3 * 2)); // object, images, O F F' of both lenses

        // The letters of lens 2's points: a quarter of their width right of
        // the point, just below the axis.
        const std::pair<const char*, double> lens2[] = {{"Olabel(2)", 0.6}, {"Flabel(2)", 0.5}, {"Fplabel(2)", 0.7}};
        for (const auto& [name, x] : lens2) {
            SceneLabel* l = f.label(QString::fromLatin1(name));
            QVERIFY(l->isVisibleTo(&w));
            QVERIFY(std::abs(l->position().x() - (px(x) + l->designSize().width() / 4)) < 1e-6);
            QVERIFY(std::abs(l->position().y() - (H / 2 + l->designSize().height() / 4)) < 1e-6);
            QVERIFY(hasMarker(at(x, 0)));
        }
    }
};

QTEST_MAIN(TestBenchDrawn)
#include "tst_bench_drawn.moc"
