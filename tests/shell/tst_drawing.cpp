// What a surface puts on its image and in its record, where the activities'
// drawings depend on it: radii in x units under a scale that is not the same
// both ways, wide dots centred on their point, read-outs kept inside the
// surface at its right edge.
#include <QTest>

#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"

using namespace soravel;

namespace {

// A 997 x 341 surface inside a form laid out at `scale` times its design size.
struct Fixture {
    DesignForm form;
    Surface* surface;
    explicit Fixture(double scale) : form(QSizeF(15015 + 240, 5175 + 240))
    {
        surface = new Surface(QSizeF(15015, 5175));
        form.place(surface, QRectF(120, 120, 15015, 5175));
        form.resize(QSizeF((15015 + 240) / 15 * scale, (5175 + 240) / 15 * scale).toSize());
        form.show();
    }
};

QColor physical(const Surface& s, int x, int y) { return QColor(s.image().pixel(x, y)); }

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void radiusFollowsTheXScaleOnly()
    {
        // 100 px per unit across, 10 px per unit down: a radius of 0.5 is 50 px,
        // and the circle reaches 50 px right of its centre, not 5.
        Fixture f(1.0);
        Surface& s = *f.surface;
        QCOMPARE(s.logicalWidth(), 997);
        s.setRecording(true);
        s.cls();
        s.setUserScale(0, 0, 9.97, 34.1);
        s.circle(5, 17.05, 0.5, Qt::blue);
        QCOMPARE(s.operations().back().radius, 50.0);
        QVERIFY(QLineF(s.operations().back().points.front(), QPointF(500, 170.5)).length() < 1e-3);
        QCOMPARE(QColor(s.pixelAt({550, 170.5})), QColor(Qt::blue));
        QCOMPARE(QColor(s.pixelAt({530, 170.5})), QColor(Qt::white));
    }

    void wideDotsAreCentredOnTheirPoint_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void wideDotsAreCentredOnTheirPoint()
    {
        // A dot 3 logical pixels wide at (100, 100) covers 98.5 to 101.5 each way.
        QFETCH(double, scale);
        Fixture f(scale);
        Surface& s = *f.surface;
        s.cls();
        s.setDrawWidth(3);
        s.pset(100, 100, Qt::red);
        const double k = s.renderScale();
        QCOMPARE(k, scale);
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
        for (int y = int(90 * k); y < int(110 * k); ++y)
            for (int x = int(90 * k); x < int(110 * k); ++x)
                if (physical(s, x, y) == QColor(Qt::red)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The covered square's centre, in logical pixels, is the point.
        QVERIFY(std::abs((left + right + 1) / 2.0 / k - 100) <= 0.5);
        QVERIFY(std::abs((top + bottom + 1) / 2.0 / k - 100) <= 0.5);
        QCOMPARE(right - left + 1, int(3 * k));
    }

    void readoutStaysInside_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("flipped");
        QTest::newRow("left half: its left at the pointer") << 200.0 << false;
        QTest::newRow("at the right edge: its right at the pointer") << 990.0 << true;
    }
    void readoutStaysInside()
    {
        // Under a user scale (metres, y up): the read-out's bottom at the given
        // height, its left at x, or its right at x when it would pass the edge.
        QFETCH(double, x);
        QFETCH(bool, flipped);
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(-1, 0.2, 2, -0.4);
        auto* r = new Readout(&s, QStringLiteral("curseur"));
        const double X = -1 + x * 2 / 997;
        r->showAt(QStringLiteral(" x = -.25 m    y =  .01 m"), X, 0.05);
        const QSizeF size = r->designSize();
        QVERIFY(size.width() > 0.1 && size.height() < 0); // y up: a label's height counts downwards
        QVERIFY(r->isVisible());
        QVERIFY(std::abs(r->position().x() - (flipped ? X - size.width() : X)) < 1e-12);
        QVERIFY(std::abs(r->position().y() - (0.05 - size.height())) < 1e-12);
        QVERIFY(r->position().x() + size.width() <= 1 + 1e-12);
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
