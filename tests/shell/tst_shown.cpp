// What a surface shows on screen, in pixels of the grabbed widget, at the
// design size and at a larger layout scale: its sunken edge, the scene lines
// and shapes painted over the drawing, the style of drawn lines, labels and
// read-outs; and what its exported figure leaves out.
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "shell/drawing/figure_renderer.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "tests/support/shown.h"

using namespace soravel;
using soravel::test::ScaledSurface;
using soravel::test::Shown;
using soravel::test::shownAt;
using soravel::test::shownAtLogical;
using soravel::test::shownScale;

namespace {

const QColor kPaper(255, 200, 120); // far from white, grey and the palette's shades
const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 160, 0);

// The 200 x 100 logical pixels of the fixture's surface under a scale of
// 10 pixels a unit, y up: x from 0 to 20, y from 10 (top) to 0.
void metres(Surface& s)
{
    s.setUserScale(0, 10, 20, -10);
}
QPointF unitsOf(QPointF logical)
{
    return {logical.x() / 10, 10 - logical.y() / 10};
}

void addScaleRows()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("design size") << 1.0;
    QTest::newRow("twice") << 2.0;
}

// The surface of the row's scale (see addScaleRows), on paper when asked,
// in metres when asked.
struct RowSurface : ScaledSurface {
    enum Ground { Bare, Paper };
    enum Units { Pixels, Metres };
    Surface& s;
    explicit RowSurface(Ground ground, Units units)
        : ScaledSurface(*static_cast<double*>(QTest::qData("scale", qMetaTypeId<double>()))), s(*surface)
    {
        if (ground == Paper) {
            s.setBackgroundColor(kPaper);
            s.cls();
        }
        if (units == Metres)
            metres(s);
    }
};

} // namespace

class TestShown : public QObject {
    Q_OBJECT
private slots:
    // Dark strips on the top and left, light ones on the bottom and right,
    // each 2 logical pixels wide, and the drawing inside them from its first
    // pixel to its last.
    void sunkenEdge_data()
    {
        addScaleRows();
        QTest::newRow("three times") << 3.0;
    }
    void sunkenEdge()
    {
        QFETCH(double, scale);
        ScaledSurface f(scale);
        Surface& s = *f.surface;
        QCOMPARE(shownScale(s), scale);
        s.setBackgroundColor(kPaper);
        s.cls();
        s.pset(0, 0, kRed);
        s.pset(199, 99, kBlue);
        const Shown shown(s);
        QCOMPARE(shown.width(), int(204 * scale));
        const QColor dark = s.palette().color(QPalette::Dark);
        const QColor light = s.palette().color(QPalette::Light);
        const int edge = int(2 * scale);
        const int w = shown.width(), h = shown.height();
        QCOMPARE(shown.thickness({w / 2.0, 0}, Qt::Vertical, dark), edge);
        QCOMPARE(shown.thickness({0, h / 2.0}, Qt::Horizontal, dark), edge);
        QCOMPARE(shown.thickness({w / 2.0, h - 1.0}, Qt::Vertical, light), edge);
        QCOMPARE(shown.thickness({w - 1.0, h / 2.0}, Qt::Horizontal, light), edge);
        // The first and last logical pixels, each scale x scale widget pixels,
        // just inside the strips.
        QCOMPARE(shown.at({double(edge), double(edge)}), kRed);
        QCOMPARE(shown.thickness({double(edge), double(edge)}, Qt::Horizontal, kRed), int(scale));
        QCOMPARE(shown.at({w - edge - 1.0, h - edge - 1.0}), kBlue);
        QCOMPARE(shown.thickness({w - edge - 1.0, h - edge - 1.0}, Qt::Vertical, kBlue), int(scale));
        QCOMPARE(shown.at(shownAtLogical(s, {100.5, 50.5})), kPaper);
    }

    // Scene lines in the surface's scale, across and down: where the scale puts
    // them, as long as their ends, in their colour, width logical pixels wide
    // at any scale; a hidden one not shown.
    void sceneLines_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("1 px at design size") << 1.0 << 1;
        QTest::newRow("3 px at design size") << 1.0 << 3;
        QTest::newRow("1 px twice as large") << 2.0 << 1;
        QTest::newRow("3 px twice as large") << 2.0 << 3;
        QTest::newRow("no width given: 1 px, twice as large") << 2.0 << 0;
    }
    void sceneLines()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        RowSurface f(RowSurface::Paper, RowSurface::Metres);
        Surface& s = f.s;
        // Centred on pixel centres, so that each edge falls between pixels.
        const auto line = [width](QPointF a, QPointF b, QColor colour, bool visible) {
            SceneLine l{a, b, colour}; // width 0 in the rows: the line's own default
            if (width > 0)
                l.width = width;
            l.visible = visible;
            return l;
        };
        s.addLine(line(unitsOf({20, 50.5}), unitsOf({180, 50.5}), kRed, true));
        s.addLine(line(unitsOf({100.5, 10}), unitsOf({100.5, 90}), kBlue, true));
        s.addLine(line(unitsOf({20, 80.5}), unitsOf({180, 80.5}), kGreen, false));
        s.sceneChanged();
        const Shown shown(s);
        const int thick = int(std::max(width, 1) * scale);
        QCOMPARE(shown.at(shownAt(s, unitsOf({60, 50.5}))), kRed);
        QCOMPARE(shown.thickness(shownAt(s, unitsOf({60, 50.5})), Qt::Vertical, kRed), thick);
        QCOMPARE(shown.at(shownAt(s, unitsOf({100.5, 25}))), kBlue);
        QCOMPARE(shown.thickness(shownAt(s, unitsOf({100.5, 25})), Qt::Horizontal, kBlue), thick);
        // Its ends: drawn to each, not beyond (a square cap reaches half the width).
        QVERIFY(shown.is(shownAtLogical(s, {21, 50.5}), kRed));
        QVERIFY(shown.is(shownAtLogical(s, {179, 50.5}), kRed));
        QCOMPARE(shown.at(shownAtLogical(s, {17, 50.5})), kPaper);
        QCOMPARE(shown.at(shownAtLogical(s, {183, 50.5})), kPaper);
        QVERIFY(shown.is(shownAtLogical(s, {100.5, 11}), kBlue));
        QCOMPARE(shown.at(shownAtLogical(s, {100.5, 6})), kPaper);
        QCOMPARE(shown.at(shownAtLogical(s, {100.5, 94})), kPaper);
        // The hidden one.
        QCOMPARE(shown.count(QRectF(shownAtLogical(s, {0, 70}), shownAtLogical(s, {200, 90})).toRect(), kGreen), 0);
    }

    // A dotted line shows gaps, a solid one none, as wide as its width at
    // any scale.
    void drawnLineStyle_data() { addScaleRows(); }
    void drawnLineStyle()
    {
        QFETCH(double, scale);
        RowSurface f(RowSurface::Paper, RowSurface::Pixels);
        Surface& s = f.s;
        s.setDrawWidth(2);
        s.line(20, 30, 180, 30, kRed);
        s.setDrawStyle(DrawStyle::Dotted);
        s.line(20, 70, 180, 70, kBlue);
        const Shown shown(s);
        // Along each line's middle, from 30 to 170 logical pixels.
        int solid = 0, dots = 0, gaps = 0, changes = 0;
        bool previous = true;
        for (double x = 30; x < 170; x += 1 / scale) {
            solid += shown.is(shownAtLogical(s, {x, 30}), kRed) ? 1 : 0;
            const bool dot = shown.is(shownAtLogical(s, {x, 70}), kBlue);
            ++(dot ? dots : gaps);
            changes += dot != previous ? 1 : 0;
            previous = dot;
        }
        const int steps = int(140 * scale);
        QCOMPARE(solid, steps);
        QVERIFY2(dots > steps / 5 && gaps > steps / 5 && changes > 20,
                 qPrintable(QStringLiteral("%1 dots, %2 gaps, %3 changes").arg(dots).arg(gaps).arg(changes)));
        QCOMPARE(shown.thickness(shownAtLogical(s, {100, 29.5}), Qt::Vertical, kRed), int(2 * scale));
    }

    // Scene shapes over the drawing: a border as wide as its width at any
    // scale (none at 0), the fill inside it, a circle round, a hidden shape
    // not shown at all.
    void sceneShapes_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("visible");
        for (double scale : {1.0, 2.0}) {
            const QByteArray at = scale == 1.0 ? " at design size" : " twice as large";
            QTest::newRow("filled rectangle, border 2" + at) << scale << int(SceneShape::Rectangle) << 2 << true << true;
            QTest::newRow("empty rectangle, border 4" + at) << scale << int(SceneShape::Rectangle) << 4 << false << true;
            QTest::newRow("filled rectangle, no border" + at) << scale << int(SceneShape::Rectangle) << 0 << true << true;
            QTest::newRow("filled circle, border 2" + at) << scale << int(SceneShape::Circle) << 2 << true << true;
            QTest::newRow("hidden rectangle" + at) << scale << int(SceneShape::Rectangle) << 2 << true << false;
            QTest::newRow("hidden circle" + at) << scale << int(SceneShape::Circle) << 4 << true << false;
        }
    }
    void sceneShapes()
    {
        QFETCH(double, scale);
        QFETCH(int, kind);
        QFETCH(int, border);
        QFETCH(bool, filled);
        QFETCH(bool, visible);
        RowSurface f(RowSurface::Paper, RowSurface::Metres);
        Surface& s = f.s;
        // Logical (40, 20) to (120, 80), given bottom-left to top-right in the
        // scale (y up): the surface puts it upright.
        SceneShape shape;
        shape.kind = SceneShape::Kind(kind);
        shape.rect = QRectF(unitsOf({40, 80}), unitsOf({120, 20}));
        shape.border = kBlue;
        shape.borderWidth = border;
        shape.fill = kGreen;
        shape.filled = filled;
        shape.visible = visible;
        s.addShape(shape);
        s.sceneChanged();
        const Shown shown(s);
        const QRectF area(shownAtLogical(s, {40, 20}), shownAtLogical(s, {120, 80}));
        if (!visible) {
            QCOMPARE(shown.count(area.adjusted(-10, -10, 10, 10).toRect(), kPaper),
                     area.adjusted(-10, -10, 10, 10).toRect().width() * area.adjusted(-10, -10, 10, 10).toRect().height());
            return;
        }
        QCOMPARE(shown.at(area.center()), filled ? kGreen : kPaper);
        const QPointF leftMiddle(area.left(), area.center().y()), topMiddle(area.center().x(), area.top());
        // The border's thickness across its left and top sides (a circle's
        // edge is smoothed where it curves: a pixel either way).
        const int thick = int(border * scale);
        const int slack = kind == SceneShape::Circle ? 1 : 0;
        QVERIFY(std::abs(shown.thickness(leftMiddle, Qt::Horizontal, kBlue) - thick) <= slack);
        QVERIFY(std::abs(shown.thickness(topMiddle, Qt::Vertical, kBlue) - thick) <= slack);
        QCOMPARE(shown.at(leftMiddle + QPointF(-thick / 2.0 - 2, 0)), kPaper);
        if (border == 0)
            QCOMPARE(shown.at(leftMiddle + QPointF(0.5, 0)), kGreen); // the fill to the edge
        // A rectangle's corner is in it; a circle's bounding corner is not.
        const QPointF corner = area.topLeft() + QPointF(thick + 2, thick + 2);
        QCOMPARE(shown.at(corner), kind == SceneShape::Circle ? kPaper : filled ? kGreen : kPaper);
        const QColor edge = border > 0 ? kBlue : filled ? kGreen : kPaper;
        QCOMPARE(shown.at(area.topLeft() + QPointF(0.5, 0.5)), kind == SceneShape::Circle ? kPaper : edge);
    }

    // A label stands where the scale puts it, its caption's ink within it and
    // as tall as its design size at the layout's scale; a hidden one shows
    // nothing.
    // Text drawn on the surface (an axis's graduation) shows its ink right
    // and below where it is written, in the design font's size scaled.
    void drawnText_data() { addScaleRows(); }
    void drawnText()
    {
        QFETCH(double, scale);
        RowSurface f(RowSurface::Paper, RowSurface::Metres);
        Surface& s = f.s;
        s.text(unitsOf({60, 30}).x(), unitsOf({60, 30}).y(), QStringLiteral("MM"), Qt::black, s.font());
        const Shown shown(s);
        const QPointF at = shownAtLogical(s, {60, 30});
        const QRect ink = shown.ink(QRect(s.contentArea().toRect()));
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.left() >= at.x() - 1 && ink.left() <= at.x() + 3 * scale && ink.top() >= at.y() - 1 &&
                     ink.top() <= at.y() + 8 * scale,
                 qPrintable(QStringLiteral("ink %1,%2 text at %3,%4").arg(ink.x()).arg(ink.y()).arg(at.x()).arg(at.y())));
    }

    // A label of a fixed size in the scale (4 by 2 units) stands on that
    // rectangle: 40 by 20 logical pixels from where it is placed, scaled.
    void fixedSizeLabel_data() { addScaleRows(); }
    void fixedSizeLabel()
    {
        RowSurface f(RowSurface::Bare, RowSurface::Metres);
        Surface& s = f.s;
        SceneLabel* label = s.addLabel(QStringLiteral("x"));
        label->moveTo(unitsOf({60, 30}));
        label->setFixedScaleSize(QSizeF(4, 2)); // placed first: the size takes at once
        const QPointF from = shownAtLogical(s, {60, 30}), to = shownAtLogical(s, {100, 50});
        const QRect g = label->geometry();
        QVERIFY2(std::abs(g.left() - from.x()) <= 1 && std::abs(g.top() - from.y()) <= 1 &&
                     std::abs(g.width() - (to.x() - from.x())) <= 1 && std::abs(g.height() - (to.y() - from.y())) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    }

    // A point of the scale finds the label standing there, at any scale,
    // and none where there is none or only the one set aside.
    void labelUnderAPoint_data() { addScaleRows(); }
    void labelUnderAPoint()
    {
        RowSurface f(RowSurface::Bare, RowSurface::Metres);
        Surface& s = f.s;
        SceneLabel* a = s.addLabel(QStringLiteral("A"));
        a->moveTo(unitsOf({60, 30}));
        SceneLabel* b = s.addLabel(QStringLiteral("B"));
        b->moveTo(unitsOf({140, 60}));
        QCOMPARE(s.labelAt(unitsOf({62, 33})), a);
        QCOMPARE(s.labelAt(unitsOf({142, 63})), b);
        QCOMPARE(s.labelAt(unitsOf({100, 80})), nullptr);
        QCOMPARE(s.labelAt(unitsOf({62, 33}), a), nullptr);
    }

    void labels_data()
    {
        addScaleRows();
        QTest::newRow("four times") << 4.0; // where the design size outgrows the rendered text
    }
    void labels()
    {
        QFETCH(double, scale);
        RowSurface f(RowSurface::Paper, RowSurface::Metres);
        Surface& s = f.s;
        SceneLabel* label = s.addLabel(QStringLiteral("A'1"));
        label->moveTo(unitsOf({60, 30}));
        SceneLabel* hidden = s.addLabel(QStringLiteral("B'2"));
        hidden->moveTo(unitsOf({140, 60}));
        hidden->hide();
        const Shown shown(s);
        const QPointF at = shownAtLogical(s, {60, 30});
        QVERIFY(std::abs(label->x() - at.x()) <= 1 && std::abs(label->y() - at.y()) <= 1);
        const QRect ink = shown.ink(QRect(s.contentArea().toRect()));
        QVERIFY(!ink.isNull());
        QVERIFY2(label->geometry().contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // The label stands on at least its design size scaled: a window places
        // its neighbours by that size.
        QVERIFY2(label->width() >= std::lround(label->designSize().width() * 10 * scale),
                 qPrintable(QStringLiteral("%1 px wide, design %2").arg(label->width()).arg(label->designSize().width())));
        // The caption's height in the design font (logical pixels), scaled:
        // the ink of capitals fills most of it.
        const double tall = std::abs(label->designSize().height()) * 10 * scale;
        QVERIFY2(ink.height() >= 0.5 * tall && ink.height() <= tall,
                 qPrintable(QStringLiteral("ink %1 px high, caption %2").arg(ink.height()).arg(tall)));
    }

    // A read-out shows a framed box in the button colour, its bottom-left
    // corner at the pointer, its caption inside, at any scale.
    void readouts_data() { addScaleRows(); }
    void readouts()
    {
        QFETCH(double, scale);
        RowSurface f(RowSurface::Paper, RowSurface::Metres);
        Surface& s = f.s;
        auto* r = new Readout(&s, QStringLiteral("curseur"));
        const QColor box = r->palette().color(QPalette::Button);
        QVERIFY(!test::sameColour(box, kPaper));
        QCOMPARE(Shown(s).count(s.contentArea().toRect(), box), 0); // hidden until it measures
        r->showAt(QStringLiteral("x = 3 m"), 3, 6);
        const Shown shown(s);
        const QPointF pointer = shownAtLogical(s, {30, 40});
        const QRect g = r->geometry();
        QVERIFY(std::abs(g.left() - pointer.x()) <= 1 && std::abs(g.bottom() + 1 - pointer.y()) <= 1);
        // Its frame on each side, its colour inside, the surface beyond it.
        const QColor frame = shown.at({double(g.left()), g.center().y() + 0.5});
        QVERIFY(frame.lightness() < 100);
        QVERIFY(shown.at({double(g.right()), g.center().y() + 0.5}).lightness() < 100);
        QVERIFY(shown.at({g.center().x() + 0.5, double(g.top())}).lightness() < 100);
        QVERIFY(shown.is({g.left() + 2.5, g.top() + 2.5}, box, 8));
        QVERIFY(shown.is({g.right() - 1.5, g.bottom() - 1.5}, box, 8));
        QCOMPARE(shown.at({g.left() - 1.5, g.center().y() + 0.5}), kPaper);
        QCOMPARE(shown.at({g.center().x() + 0.5, g.bottom() + 1.5}), kPaper);
        const QRect ink = shown.ink(g.adjusted(2, 2, -2, -2));
        QVERIFY(!ink.isNull() && ink.height() >= 4 * scale);
    }

    // The figure leaves out what the screen does not show: hidden shapes,
    // lines and labels are absent, image and SVG alike, and a scene line is
    // as wide, at the figure's scale, as it is on screen.
    void figureLeavesOutHidden_data()
    {
        QTest::addColumn<bool>("vector");
        QTest::newRow("image") << false;
        QTest::newRow("SVG") << true;
    }
    void figureLeavesOutHidden()
    {
        QFETCH(bool, vector);
        ScaledSurface f(1.5);
        Surface& s = *f.surface;
        s.setBackgroundColor(kPaper);
        s.cls();
        s.addShape({SceneShape::Rectangle, QRectF(20, 20, 40, 30), kBlue, 2, kGreen, true, true});
        s.addShape({SceneShape::Circle, QRectF(120, 20, 40, 30), kBlue, 2, kGreen, true, false});
        s.addLine({{20, 80.5}, {180, 80.5}, kRed, 2, true});
        s.addLine({{20, 90.5}, {180, 90.5}, kBlue, 2, false});
        SceneLabel* hidden = s.addLabel(QStringLiteral("caché"));
        hidden->moveTo({120, 55});
        hidden->hide();
        // 2000 pixels for 200 logical: 10 a logical pixel.
        QImage figure;
        if (vector) {
            QSvgRenderer svg(FigureRenderer(s).svg());
            QVERIFY(svg.isValid());
            figure = QImage(2000, 1000, QImage::Format_ARGB32);
            figure.fill(Qt::transparent);
            QPainter p(&figure);
            svg.render(&p, QRectF(0, 0, 2000, 1000));
        } else {
            figure = FigureRenderer(s).image(2000);
        }
        QCOMPARE(figure.size(), QSize(2000, 1000));
        const Shown shown(figure);
        QCOMPARE(shown.at({400, 350}), kGreen);
        QCOMPARE(shown.at({1400, 350}), kPaper);
        QCOMPARE(shown.count(QRect(1150, 150, 500, 400), kGreen), 0);
        QCOMPARE(shown.count(QRect(1150, 150, 500, 400), kBlue), 0);
        QCOMPARE(shown.thickness({1000, 805}, Qt::Vertical, kRed), 20);
        QCOMPARE(shown.count(QRect(0, 860, 2000, 100), kBlue), 0);
        QVERIFY(shown.ink(QRect(1150, 500, 800, 300)).isNull());
    }
};

QTEST_MAIN(TestShown)
#include "tst_shown.moc"
