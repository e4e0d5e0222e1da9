// What a surface keeps to draw again: XOR twins cancel (across other XOR
// operations and across copy-mode operations that reach none of their
// pixels), the caps, and a replay that gives the same pixels as the drawing.
#include <QSignalSpy>
#include <QTest>

#include "shell/drawing/kept_drawing.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"

using namespace soravel;

namespace {

// A short script of operations: 'X' an XOR disc at the twin's place, 'Y' an
// XOR disc elsewhere, 'c' a copy dot far from the disc, 'o' a copy dot on
// its rim, 't' a copy text far from it, 'w' the XOR disc drawn 3 wide.
KeptOp op(char c)
{
    KeptOp o;
    o.kind = SurfaceOp::Circle;
    o.a = QPointF(100, 100);
    o.radius = 10;
    o.mode = DrawMode::Xor;
    switch (c) {
    case 'Y':
        o.a = QPointF(300, 100);
        break;
    case 'w':
        o.width = 3;
        break;
    case 'f':
        o.fill = QColor(Qt::red);
        break;
    case 'r':
        o.colour = QColor(Qt::red);
        break;
    case 'c':
    case 'o':
        o.kind = SurfaceOp::Box; // a dot's reach as a tiny box: the points array is tested below
        o.a = o.b = c == 'c' ? QPointF(100, 140) : QPointF(100, 111);
        o.mode = DrawMode::Copy;
        break;
    case 't':
        o.kind = SurfaceOp::Text;
        o.a = QPointF(500, 300);
        o.text = QStringLiteral("F");
        o.mode = DrawMode::Copy;
        break;
    default:
        break;
    }
    return o;
}

} // namespace

class TestKeptDrawing : public QObject {
    Q_OBJECT
private slots:
    void twins_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("kept");
        QTest::newRow("drawn then erased") << "XX" << 0;
        QTest::newRow("across another XOR figure") << "XYX" << 1;
        QTest::newRow("across a copy dot far from it") << "XccX" << 2;
        QTest::newRow("a copy dot on its rim stops the search") << "XoX" << 3;
        QTest::newRow("a copy dot on its rim, beyond a far one") << "XocX" << 4;
        QTest::newRow("text may reach it: the search stops") << "XtX" << 3;
        QTest::newRow("another width is another figure") << "XwX" << 1;
        QTest::newRow("another fill is another figure") << "Xf" << 2;
        QTest::newRow("another colour is another figure") << "Xr" << 2;
        QTest::newRow("64 copy operations are crossed") << "X" + QString(64, 'c') + "X" << 64;
        QTest::newRow("the 65th ends the search") << "X" + QString(65, 'c') + "X" << 67;
    }
    void twins()
    {
        QFETCH(QString, script);
        QFETCH(int, kept);
        KeptDrawing d;
        for (QChar c : script)
            d.keep(op(c.toLatin1()));
        QCOMPARE(int(d.size()), kept);
    }

    // Cancelled dots give their points back when they end the array; a
    // twin's points that others follow stay, unused, until a clear.
    void pointsOfCancelledDots()
    {
        KeptDrawing d;
        auto dots = [&d](QPointF p, DrawMode mode) {
            KeptOp o;
            o.kind = SurfaceOp::Points;
            o.mode = mode;
            o.first = uint32_t(d.pointCount());
            o.count = 2;
            d.appendPoint(p);
            d.appendPoint(p + QPointF(1, 0));
            d.keep(o);
        };
        dots({10, 10}, DrawMode::Copy);
        dots({50, 50}, DrawMode::Xor);
        dots({50, 50}, DrawMode::Xor);
        QCOMPARE(d.size(), size_t(1));
        QCOMPARE(d.pointCount(), size_t(2));
        dots({50, 50}, DrawMode::Xor);
        dots({90, 10}, DrawMode::Copy); // far: crossed
        dots({50, 50}, DrawMode::Xor);
        QCOMPARE(d.size(), size_t(2));
        QCOMPARE(d.pointCount(), size_t(6));
        QCOMPARE(d.pointsOf(d.operations()[1])[0], QPointF(90, 10));
        dots({51, 50}, DrawMode::Copy); // on the XOR dots' place
        dots({50, 50}, DrawMode::Xor);
        dots({50, 50}, DrawMode::Xor);
        QCOMPARE(d.size(), size_t(3)); // twins still adjacent at the end
        d.clear();
        QCOMPARE(d.pointCount(), size_t(0));
    }

    // A polyline reaches every one of its points, not only its first: a copy
    // dot at its far end stands between two XOR draws of it, and a copy
    // polyline that ends on an XOR figure does too.
    void aPolylineReachesItsLastPoint()
    {
        KeptDrawing d;
        auto polyline = [&d](std::vector<QPointF> pts, DrawMode mode) {
            KeptOp o;
            o.kind = SurfaceOp::Line;
            o.mode = mode;
            o.first = uint32_t(d.pointCount());
            o.count = uint32_t(pts.size());
            for (QPointF p : pts)
                d.appendPoint(p);
            d.keep(o);
        };
        const std::vector<QPointF> trail = {{10, 10}, {200, 10}, {200, 200}};
        polyline(trail, DrawMode::Xor);
        polyline({{200, 201}}, DrawMode::Copy); // a dot on its last point
        polyline(trail, DrawMode::Xor);
        QCOMPARE(d.size(), size_t(3));
        d.clear();
        polyline({{500, 500}}, DrawMode::Xor);
        polyline({{10, 10}, {300, 300}, {500, 501}}, DrawMode::Copy); // ends on the XOR dot
        polyline({{500, 500}}, DrawMode::Xor);
        QCOMPARE(d.size(), size_t(3));
    }

    void caps_data()
    {
        QTest::addColumn<int>("operations");
        QTest::addColumn<int>("pointsEach");
        QTest::addColumn<bool>("lost");
        QTest::newRow("100 000 operations kept") << 100000 << 0 << false;
        QTest::newRow("one more: given up") << 100001 << 0 << true;
        QTest::newRow("a million points kept") << 1 << 1000000 << false;
        QTest::newRow("one more point: given up") << 1 << 1000001 << true;
    }
    void caps()
    {
        QFETCH(int, operations);
        QFETCH(int, pointsEach);
        QFETCH(bool, lost);
        KeptDrawing d;
        for (int i = 0; i < operations; ++i) {
            KeptOp o;
            o.kind = pointsEach > 0 ? SurfaceOp::Points : SurfaceOp::Line;
            o.a = QPointF(i, 0);
            o.first = uint32_t(d.pointCount());
            o.count = uint32_t(pointsEach);
            for (int k = 0; k < pointsEach; ++k)
                d.appendPoint(QPointF(k % 997, 0));
            d.keep(o);
        }
        QCOMPARE(d.isLost(), lost);
        QCOMPARE(d.size(), size_t(lost ? 0 : operations));
        if (lost) {
            d.keep(op('Y'));
            QCOMPARE(d.size(), size_t(0)); // nothing kept once given up
        }
        d.clear();
        QVERIFY(!d.isLost());
        d.keep(op('Y'));
        QCOMPARE(d.size(), size_t(1));
    }

    // What the surface keeps draws again the very pixels it drew: a figure
    // moved by XOR among copy-mode dots, some far from it and some on it,
    // drawn at scale 1, then replayed at 2, 3 and 1/2, against the same
    // drawing made live at that scale.
    void replayMatchesTheDrawing_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("twice") << 2.0;
        QTest::newRow("three times") << 3.0;
        QTest::newRow("half") << 0.5;
    }
    void replayMatchesTheDrawing()
    {
        QFETCH(double, scale);
        // A disc moved by XOR along a row of trail dots, a star twinkling far
        // off between moves (crossed by the twin search), and now and then a
        // dot set on the disc itself (which the search must not cross).
        auto draw = [](Surface& s) {
            s.setFillSolid(true);
            s.setFillColor(Qt::red);
            for (int i = 0; i < 40; ++i) {
                const double x = 40 + 7 * i;
                s.setDrawMode(DrawMode::Xor);
                if (i > 0)
                    s.circle(x - 7, 60, 6, Qt::black); // erased where it stood
                s.setDrawMode(DrawMode::Copy);
                s.setDrawWidth(2);
                s.pset(x, 60 + (i % 3 == 0 ? 0 : 30), Qt::blue); // under it, or below its path
                s.setDrawWidth(1);
                s.setDrawMode(DrawMode::Xor);
                s.circle(x, 60, 6, Qt::black);
                s.setDrawMode(DrawMode::Copy);
                if (i % 5 == 0)
                    s.pset(x + 3, 60, Qt::magenta); // on the disc
                s.pset(400, 20, i % 2 ? Qt::green : Qt::yellow); // the star
            }
        };
        const QSizeF twips(7575, 1575); // 501 x 101 inside the border
        auto laidOut = [&twips](double k) {
            auto form = std::make_unique<DesignForm>(twips + QSizeF(240, 240));
            auto* s = new Surface(twips);
            form->place(s, QRectF(QPointF(120, 120), twips));
            form->resize(((twips + QSizeF(240, 240)) / 15 * k).toSize());
            form->show();
            return std::pair(std::move(form), s);
        };
        auto [replayedForm, replayed] = laidOut(1.0);
        draw(*replayed);
        // 40 trail dots, 40 twinkles, 8 dots on the disc, the 8 moves they
        // held back (drawn and erased) and the disc where it stands.
        QCOMPARE(replayed->keptOperations(), size_t(40 + 40 + 8 + 2 * 8 + 1));
        replayedForm->resize(((twips + QSizeF(240, 240)) / 15 * scale).toSize());
        auto [liveForm, live] = laidOut(scale);
        draw(*live);
        QCOMPARE(replayed->image().size(), live->image().size());
        QVERIFY(replayed->image() == live->image());
    }
};

QTEST_MAIN(TestKeptDrawing)
#include "tst_kept_drawing.moc"
