// What a surface puts on its image and in its record, where the activities'
// drawings depend on it: radii in x units under a scale that is not the same
// both ways, wide dots centred on their point, read-outs kept inside the
// surface and beside the pointer at every edge and scale.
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

    void readoutBoxBesideThePointer_data()
    {
        // The pointer in logical pixels of the 997 x 341 surface; where the
        // box must stand: its right edge at the pointer (else its left), and
        // under the pointer (else its bottom edge on the pointer's row).
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("toTheLeft");
        QTest::addColumn<bool>("below");
        for (double scale : {1.0, 2.0}) {
            const QByteArray at = scale == 1.0 ? " at 1x" : " at 2x";
            QTest::newRow("middle" + at) << scale << QPointF(400, 170) << false << false;
            QTest::newRow("left edge" + at) << scale << QPointF(2, 170) << false << false;
            QTest::newRow("right edge" + at) << scale << QPointF(995, 170) << true << false;
            QTest::newRow("bottom edge" + at) << scale << QPointF(400, 339) << false << false;
            QTest::newRow("top edge" + at) << scale << QPointF(400, 2) << false << true;
            QTest::newRow("top right corner" + at) << scale << QPointF(995, 2) << true << true;
        }
    }
    void readoutBoxBesideThePointer()
    {
        // Under a user scale (metres, y up). The box is the bordered widget as
        // drawn, not its caption: it must touch the pointer, never cover it,
        // and stay whole inside the surface.
        QFETCH(double, scale);
        QFETCH(QPointF, pointer);
        QFETCH(bool, toTheLeft);
        QFETCH(bool, below);
        Fixture f(scale);
        Surface& s = *f.surface;
        s.setUserScale(-1, 0.2, 2, -0.4);
        QPalette distinct = s.palette(); // a window colour apart from the menu bar's
        distinct.setColor(QPalette::Window, QColor(250, 250, 210));
        s.setPalette(distinct);
        auto* r = new Readout(&s, QStringLiteral("curseur"));
        const QPointF metres(-1 + pointer.x() * 2 / 997, 0.2 - pointer.y() * 0.4 / 341);
        r->showAt(QStringLiteral(" x = -.25 m    y =  .01 m"), metres.x(), metres.y());
        QVERIFY(r->isVisible());

        const QRectF area = s.contentArea();
        QCOMPARE(area.width(), 997 * scale);
        const QPointF px = area.topLeft() + pointer * scale; // the pointer on the widget
        const QRect box = r->geometry();
        QVERIFY2(box.width() > r->fontMetrics().horizontalAdvance(r->text()), "the box holds its caption");
        // The box grows with the scale like its caption: frame and indent are
        // a few pixels, not a second scale factor.
        const double captionPx = std::abs(r->designSize().height()) * 341 / 0.4;
        QVERIFY(box.height() / scale >= captionPx && box.height() / scale <= captionPx + 8);
        const double horizontal = toTheLeft ? box.left() + box.width() - px.x() : box.left() - px.x();
        const double vertical = below ? box.top() - px.y() : box.top() + box.height() - px.y();
        QVERIFY2(std::abs(horizontal) <= 1, qPrintable(QStringLiteral("box %1,%2 %3x%4, pointer %5,%6")
                                                           .arg(box.x()).arg(box.y()).arg(box.width())
                                                           .arg(box.height()).arg(px.x()).arg(px.y())));
        QVERIFY(std::abs(vertical) <= 1);
        QVERIFY(!QRectF(box).adjusted(1, 1, -1, -1).contains(px)); // the point read stays in sight
        // On the menu bar's colour, not the surface's white: grabbed beside the caption's start.
        const QImage shown = r->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2), s.palette().color(QPalette::Button));
        QVERIFY(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(box)));
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
