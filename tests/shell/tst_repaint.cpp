// A surface repaints only what its operations touched: what the screen shows
// after each paint the event loop delivered must be what a whole paint of the
// surface shows (a moved figure whose old place was not repainted leaves a
// stale pixel there), and a small change must not repaint the whole surface.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "shell/drawing/surface.h"
#include "tests/support/shown.h"

using namespace soravel;
using soravel::test::ScaledSurface;

namespace {

// The ground the comparison test clears to, so that drawing in this colour erases: the overwritten
// figures are removed by painting them again in kPaper.
const QColor kPaper(255, 200, 120);
const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 200);

// Every event the loop has, paints included.
void settle()
{
    // Handling one event can post another, such as a paint asked for by a resize, so the queue is
    // emptied more than once.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// What the screen shows where the widget stands: the paints delivered so far,
// as the window's backing store holds them (the offscreen screen reads it;
// grabbing the widget would paint it all again).
QImage onScreen(QWidget& w)
{
    // grabWindow() takes its rectangle in the window's coordinates, while the widget may stand
    // anywhere inside that window.
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()
        ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where the two images differ first, or an empty string.
QString firstDifference(const QImage& a, const QImage& b)
{
    // Compared before any pixel is read: the loops run over a's size, and a smaller b would be
    // read outside its bounds.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    // Row by row from the top, so the point reported is the leftmost one of the highest row that
    // differs.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): shown %3, should be %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    // Empty means equal, which is what the caller compares with.
    return {};
}

// The area of the paint events a widget receives, widget pixels.
class PaintArea : public QObject {
public:
    // Counting starts as soon as the object is built, so build it after the first paints have
    // settled. The sum grows until the caller sets it back to 0.
    explicit PaintArea(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    double area = 0;

protected:
    // The rectangles of a region never overlap, so no pixel counts twice within one event; a place
    // painted by two events does count twice.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_w && e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                area += double(r.width()) * r.height();
        // False passes the event on to the widget; true would swallow the paint and nothing would
        // be drawn.
        return false;
    }

private:
    QWidget* m_w;
};

// What each row draws first, then changes (in the surface's 200 x 100 pixels).
enum class Change {
    XorDotMoved,
    DotOverwritten,
    XorCircleMoved,
    CircleSpriteMoved,
    XorLineMoved,
    XorPolylineMoved,
    BoxOverwritten,
    TextDrawn,
    LineFarOutside,
    SceneShapeMoved,
    SceneLineMovedThenDot,
    SceneShapeHidden,
    LabelMoved,
    ClearedAndDrawnAgain,
    ClearedOverAnotherBackground,
    DrawnHiddenThenCleared,
    DrawnResizedThenCleared,
};

// Handles on the scene objects drawFirst() added, for change() to move or hide. Each case sets one
// at most and the others stay null, so both functions must be given the same Change.
struct Drawn {
    SceneShape* shape = nullptr;
    SceneLine* line = nullptr;
    SceneLabel* label = nullptr;
};

// Draws the figure in its first place. The draw mode, width and fill set here stay on the surface,
// and change() relies on them without setting them again.
Drawn drawFirst(Surface& s, Change c)
{
    Drawn d;
    switch (c) {
    case Change::XorDotMoved:
        s.setDrawMode(DrawMode::Xor);
        s.setDrawWidth(3);
        s.pset(50, 50, kRed);
        break;
    case Change::DotOverwritten:
        s.pset(50.5, 50.5, kRed);
        break;
    // The three figures share mode and width; only the shape differs.
    case Change::XorCircleMoved:
    case Change::XorLineMoved:
    case Change::XorPolylineMoved:
        s.setDrawMode(DrawMode::Xor);
        s.setDrawWidth(2);
        if (c == Change::XorCircleMoved)
            s.circle(60, 50, 15, kBlue);
        else if (c == Change::XorLineMoved)
            s.line(20, 20, 80, 70, kBlue);
        else
            s.polyline({{10, 80}, {40, 20}, {70, 80}}, kBlue);
        break;
    case Change::CircleSpriteMoved:
        s.setFillSolid(true);
        s.setFillColor(kRed);
        s.circle(60, 50, 12, kRed);
        break;
    case Change::BoxOverwritten:
        s.setDrawWidth(3);
        s.box(30, 30, 90, 60, kBlue, false);
        break;
    // Nothing stands there beforehand: what is tested is that a new figure appears whole.
    case Change::TextDrawn:
    case Change::LineFarOutside:
        break;
    case Change::SceneShapeMoved:
    case Change::SceneShapeHidden:
        d.shape = s.addShape({.kind = SceneShape::Circle, .rect = QRectF(40, 30, 30, 30), .border = kBlue,
                              .borderWidth = 3, .fill = kRed, .filled = true});
        break;
    case Change::SceneLineMovedThenDot:
        d.line = s.addLine({.p1 = QPointF(30, 10), .p2 = QPointF(30, 90), .colour = kBlue, .width = 3});
        break;
    case Change::LabelMoved:
        d.label = s.addLabel(QStringLiteral("Étiquette"));
        d.label->moveTo(QPointF(20, 20));
        break;
    case Change::ClearedAndDrawnAgain:
    case Change::ClearedOverAnotherBackground:
    case Change::DrawnResizedThenCleared:
        s.setDrawWidth(2);
        s.polyline({{10, 80}, {40, 20}, {70, 80}}, kBlue);
        break;
    // The line is drawn while the surface is hidden, then cleared once it is shown: the clear must
    // erase a figure that was drawn when no paint could reach the screen.
    case Change::DrawnHiddenThenCleared:
        s.hide();
        s.line(20, 20, 180, 80, kRed);
        s.show();
        break;
    }
    return d;
}

// Erases or moves what drawFirst() left, to a place apart from the old one, so that a paint
// covering only the new place leaves a stale figure at the old.
void change(Surface& s, Change c, const Drawn& d)
{
    switch (c) {
    case Change::XorDotMoved:
        s.pset(50, 50, kRed); // erased by its twin
        s.pset(150, 70, kRed);
        break;
    case Change::DotOverwritten:
        s.pset(50.5, 50.5, kPaper);
        s.pset(120.5, 20.5, kRed);
        break;
    case Change::XorCircleMoved:
        // In Xor mode the same circle drawn twice cancels itself, so this one erases the first.
        s.circle(60, 50, 15, kBlue);
        s.circle(140, 40, 15, kBlue);
        break;
    case Change::CircleSpriteMoved:
        // Outline and fill both turn to paper, or the inside of the old disc would stay red.
        s.setFillColor(kPaper);
        s.circle(60, 50, 12, kPaper);
        s.setFillColor(kRed);
        s.circle(150, 60, 12, kRed);
        break;
    case Change::XorLineMoved:
        s.line(20, 20, 80, 70, kBlue);
        s.line(120, 20, 180, 70, kBlue);
        break;
    case Change::XorPolylineMoved:
        s.polyline({{10, 80}, {40, 20}, {70, 80}}, kBlue);
        s.polyline({{110, 80}, {140, 20}, {170, 80}}, kBlue);
        break;
    case Change::BoxOverwritten:
        s.box(30, 30, 90, 60, kPaper, false);
        s.box(100, 20, 160, 80, kBlue, true);
        break;
    case Change::TextDrawn:
        s.text(120, 40, QStringLiteral("Énergie"), kBlue, QFont(QStringLiteral("Soravel Sans"), 12));
        break;
    case Change::LineFarOutside:
        s.setDrawWidth(2);
        // The line climbs 80 over 10000, so across the surface it runs only from y = 50 at x = 0
        // to y = 51.6 at x = 200, though both its ends lie far outside.
        s.line(-5000, 10, 5000, 90, kRed);
        break;
    case Change::SceneShapeMoved:
        // moveTo() keeps the size: the circle goes from x 40-70 to x 130-160. Writing to the
        // rectangle tells the surface nothing, hence the call that follows.
        d.shape->rect.moveTo(130, 50);
        s.sceneChanged();
        break;
    case Change::SceneLineMovedThenDot:
        // Moved by its owner, which then draws elsewhere and calls nothing more.
        d.line->p1 = QPointF(170, 10);
        d.line->p2 = QPointF(170, 90);
        // The dot at x = 100 touches neither the line's old place at x = 30 nor its new one at x =
        // 170, yet both must be right on the screen after it.
        s.pset(100, 50, kRed);
        break;
    case Change::SceneShapeHidden:
        d.shape->visible = false;
        s.sceneChanged();
        break;
    case Change::LabelMoved:
        d.label->moveTo(QPointF(120, 60));
        break;
    case Change::ClearedAndDrawnAgain: // a curve drawn afresh at each tick
        // No event is handled between the clear and the new curve, so what is repainted must cover
        // both the old curve and the new.
        s.cls();
        s.polyline({{110, 80}, {140, 20}, {170, 80}}, kBlue);
        break;
    case Change::ClearedOverAnotherBackground:
        // The curve is already kBlue, so any part not repainted shows as paper left around it.
        s.setBackgroundColor(kBlue);
        s.cls();
        break;
    case Change::DrawnHiddenThenCleared:
        s.cls();
        s.pset(150, 20, kBlue);
        break;
    case Change::DrawnResizedThenCleared: // the curve drawn again larger, then cleared
        // Settled before the clear, so that the curve has been laid out and painted at the new
        // size when cls() erases it.
        s.window()->resize(s.window()->size() * 1.3);
        settle();
        s.cls();
        break;
    }
}

} // namespace

class TstRepaint : public QObject {
    Q_OBJECT
private slots:
    void shownIsWhatAWholePaintShows_data()
    {
        // The column names and types must match the QFETCH lines of the test. The enum travels as
        // an int and is cast back there.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("change");
        const std::pair<const char*, Change> changes[] = {
            {"xor dot moved", Change::XorDotMoved},
            {"dot overwritten", Change::DotOverwritten},
            {"xor circle moved", Change::XorCircleMoved},
            {"circle stamp moved", Change::CircleSpriteMoved},
            {"xor line moved", Change::XorLineMoved},
            {"xor polyline moved", Change::XorPolylineMoved},
            {"box overwritten", Change::BoxOverwritten},
            {"text drawn", Change::TextDrawn},
            {"line from far outside", Change::LineFarOutside},
            {"scene shape moved", Change::SceneShapeMoved},
            {"scene line moved, a dot drawn", Change::SceneLineMovedThenDot},
            {"scene shape hidden", Change::SceneShapeHidden},
            {"label moved", Change::LabelMoved},
            {"cleared, drawn again elsewhere", Change::ClearedAndDrawnAgain},
            {"cleared over another background", Change::ClearedOverAnotherBackground},
            {"drawn hidden, then cleared", Change::DrawnHiddenThenCleared},
            {"drawn, resized, then cleared", Change::DrawnResizedThenCleared},
        };
        // 17 changes at two scales make 34 rows. At 2.5 whole coordinates may fall between pixels,
        // as 15 does at 37.5.
        for (double scale : {1.0, 2.5})
            for (const auto& [name, c] : changes)
                QTest::addRow("%s, x%.1f", name, scale) << scale << int(c);
    }

    void shownIsWhatAWholePaintShows()
    {
        QFETCH(double, scale);
        // This local hides the function of the same name, which is why the call below is written
        // ::change.
        QFETCH(int, change);
        const auto c = Change(change);
        ScaledSurface f(scale);
        Surface& s = *f.surface;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        s.setBackgroundColor(kPaper);
        s.cls();
        // The first figure must reach the screen before it is changed: without the settle()
        // between, both steps could share one paint and no stale pixel could show.
        const Drawn d = drawFirst(s, c);
        settle();
        ::change(s, c, d);
        settle();
        // Read before grab(), which paints the whole surface afresh and serves as the reference.
        const QImage shown = onScreen(s);
        const QImage whole = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Strings are compared rather than images so that a failure names the pixel and its two
        // colours.
        QCOMPARE(firstDifference(shown, whole), QString());
    }

    // A dot moved repaints round the dot, a clear the whole surface.
    void aSmallChangeRepaintsLittle()
    {
        ScaledSurface f(2.0);
        Surface& s = *f.surface;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        s.cls();
        settle();
        PaintArea painted(&s);
        const double whole = double(s.width()) * s.height();
        s.setDrawWidth(2);
        s.pset(100, 50, kRed);
        settle();
        // Checked first, since an area of 0 would also pass the upper limit below.
        QVERIFY2(painted.area > 0, "the dot was never painted");
        // One pixel in a hundred: on a surface of 400 x 200 that is 800 pixels, a square of about
        // 28 a side.
        QVERIFY2(painted.area < 0.01 * whole, qPrintable(QString::number(painted.area / whole)));
        // Cleared over the same background: only where the dot stood.
        const double dot = painted.area;
        painted.area = 0;
        s.cls();
        settle();
        // Equality holds only if the clear repaints as many pixels as the dot did, and paints them
        // once.
        QCOMPARE(painted.area, dot);
        // Over another background: all of it.
        painted.area = 0;
        s.setBackgroundColor(kBlue);
        s.cls();
        settle();
        // Painting the surface twice would fail here as well, since the areas add up.
        QCOMPARE(painted.area, whole);
    }
};

// Makes the QApplication the widgets need, then runs the private slots. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstRepaint)
#include "tst_repaint.moc"
