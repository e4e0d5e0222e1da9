// Figures: a surface's drawing drawn again at any size (image and SVG) from
// what it kept, and the copy and export entries with their boxes and files.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "shell/dialogs/dialogs.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/figure_renderer.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"
#include "shell/forms/fonts.h"
#include "tests/support/shown.h"
#include "tests/support/svg_elements.h"
#include "tests/support/vector_state.h"

using namespace soravel;
using soravel::test::readSvg;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kPaper(255, 255, 230);

// A 200 x 100 surface (no border) shown at `scale` times its design size.
struct Fixture {
    DesignForm form{QSizeF(3000, 1500)};
    Surface* surface;
    explicit Fixture(double scale = 1.0)
    {
        surface = new Surface(QSizeF(3000, 1500), false);
        surface->setObjectName(QStringLiteral("Courbe"));
        form.place(surface, QRectF(0, 0, 3000, 1500));
        form.resize(QSize(200, 100) * scale);
        form.show();
        surface->setBackgroundColor(kPaper);
        surface->cls();
    }
};

QColor at(const QImage& image, QPointF logical, double k)
{
    return image.pixelColor(int(logical.x() * k), int(logical.y() * k));
}

// Every pixel of the image in one colour.
bool uniform(const QImage& image, const QColor& c)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != c)
                return false;
    return true;
}

// An exported SVG drawn back on white at `size`; null when it does not read.
QImage drawnBack(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

} // namespace

class TestFigure : public QObject {
    Q_OBJECT
private slots:
    // A painter left in a wrong state (an unbalanced save and restore, a
    // painter on a null device) shows only as Qt's warning: it fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^QPainter"))); }

    void sizeKeepsTheSurfaceProportions_data()
    {
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bench table at the default width") << QSizeF(15015, 5175) << 2400 << QSize(2400, 821);
        QTest::newRow("a tall curve") << QSizeF(7695, 7935) << 1000 << QSize(1000, 1031);
        QTest::newRow("the narrowest: a pixel, never flatter") << QSizeF(15015, 5175) << 1 << QSize(1, 1);
        QTest::newRow("no width asked: a pixel") << QSizeF(15015, 5175) << 0 << QSize(1, 1);
    }
    void sizeKeepsTheSurfaceProportions()
    {
        QFETCH(QSizeF, twips);
        QFETCH(int, width);
        QFETCH(QSize, size);
        Surface s(twips);
        QCOMPARE(FigureRenderer(s).sizeAt(width), size);
        const QImage image = FigureRenderer(s).image(width);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.dotsPerMeterX(), 3780); // 96 dpi, the size fonts are set for
    }

    // Each kind of operation lands where it was drawn, scaled, in its colour,
    // and a line is as wide as it was drawn, scaled (k = 12: 2400 / 200).
    void operationsAtTheFigureScale_data()
    {
        QTest::addColumn<QPointF>("logical");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("on the thick line") << QPointF(50, 20) << kRed;
        QTest::newRow("within its width, 1.25 px off its axis") << QPointF(50, 21.25) << kRed;
        QTest::newRow("past its width, 2 px off") << QPointF(50, 22) << kPaper;
        QTest::newRow("inside the filled box") << QPointF(25, 70) << kBlue;
        QTest::newRow("on the dot") << QPointF(150.5, 20.5) << kGreen;
        QTest::newRow("beside the dot") << QPointF(152.5, 20.5) << kPaper;
        // A dot 3 wide is centred on its point: [148.5, 151.5) each way.
        QTest::newRow("on the wide dot, above its point") << QPointF(150, 49) << kRed;
        QTest::newRow("on the wide dot, left of its point") << QPointF(149, 50) << kRed;
        QTest::newRow("below the wide dot") << QPointF(150, 52) << kPaper;
        QTest::newRow("on the polyline's second leg") << QPointF(170, 60) << kBlue;
        QTest::newRow("inside the filled circle") << QPointF(120, 70) << kGreen;
        QTest::newRow("background") << QPointF(190, 95) << kPaper;
    }
    void operationsAtTheFigureScale()
    {
        QFETCH(QPointF, logical);
        QFETCH(QColor, colour);
        Fixture f;
        Surface& s = *f.surface;
        s.setDrawWidth(3);
        s.line(10, 20, 90, 20, kRed);
        s.pset(150, 50, kRed);
        s.setDrawWidth(1);
        s.box(10, 60, 40, 80, kBlue, true);
        s.pset(150, 20, kGreen);
        s.polyline({{160, 40}, {170, 40}, {170, 80}}, kBlue);
        s.setFillSolid(true);
        s.setFillColor(kGreen);
        s.circle(120, 70, 10, kGreen);
        const QImage image = FigureRenderer(s).image(2400);
        QCOMPARE(at(image, logical, 12), colour);
    }

    // Text drawn on the surface is exported in its own font, at the figure's
    // scale: its ink as tall, for the figure's size, as on the screen.
    void keptTextInItsFont()
    {
        Fixture f;
        Surface& s = *f.surface;
        s.text(10, 10, QStringLiteral("T = 300 K"), kRed, designFont(QStringLiteral("Times New Roman"), 24, true));
        // The red ink's bounding rectangle (pure red is half as light as the paper).
        const auto ink = [](const QImage& image) { return test::Shown(image).ink(image.rect(), 200); };
        const QRect onScreen = ink(s.image());
        QVERIFY(onScreen.height() > 15); // 24 points: capitals some 20 pixels tall
        const QImage image = FigureRenderer(s).image(800);
        const double k = double(image.width()) / s.image().width();
        const QRect inFigure = ink(image);
        QVERIFY2(std::abs(inFigure.height() - onScreen.height() * k) <= 0.15 * onScreen.height() * k,
                 qPrintable(QStringLiteral("%1 rows of ink, %2 expected").arg(inFigure.height()).arg(onScreen.height() * k)));
        // Where the screen has it.
        QVERIFY2(std::abs(inFigure.left() - onScreen.left() * k) <= 2 * k && std::abs(inFigure.top() - onScreen.top() * k) <= 2 * k,
                 qPrintable(QStringLiteral("ink from (%1, %2), expected near (%3, %4)")
                                .arg(inFigure.left()).arg(inFigure.top()).arg(onScreen.left() * k).arg(onScreen.top() * k)));
    }

    // The export's ink is where the screen's is: a wrong scale or offset
    // shows at once on a diagonal.
    void followsTheScreenImage()
    {
        Fixture f;
        Surface& s = *f.surface;
        s.setUserScale(0, 10, 20, -10); // y up
        s.line(1, 1, 19, 9, kRed);
        const QImage image = FigureRenderer(s).image(800);
        int compared = 0;
        for (double x = 20; x <= 180; x += 10) {
            const QPointF p(x, 100 - (1 + (x / 10 - 1) * 8.0 / 18) * 10);
            if (QColor(s.pixelAt(p)) != kRed)
                continue;
            ++compared;
            QCOMPARE(at(image, p, 4), kRed);
        }
        QVERIFY(compared >= 10);
    }

    void emptySurfaceAndItsBackground()
    {
        Fixture f;
        FigureRenderer r(*f.surface);
        QVERIFY(uniform(r.image(400), kPaper));
        const auto svg = readSvg(r.svg());
        QVERIFY(svg.valid);
        QVERIFY(svg.strokedIn(kRed).empty());
        // A surface never cleared nor drawn on still gives its colour.
        Surface bare(QSizeF(300, 300));
        QVERIFY(uniform(FigureRenderer(bare).image(100), Qt::white));
    }

    // A figure XOR-drawn and erased leaves nothing; a moving figure (erased
    // where it was, a trail dot set, drawn where it is) is in the image as on
    // screen, and in the SVG as a plain shape of the colour the screen shows.
    void xorFigures()
    {
        Fixture f;
        Surface& s = *f.surface;
        s.line(0, 50, 200, 50, kBlue);
        s.setDrawMode(DrawMode::Xor);
        s.line(100, 0, 100, 100, QColor(255, 255, 255));
        s.line(100, 0, 100, 100, QColor(255, 255, 255)); // erased
        s.setFillSolid(true);
        s.setFillColor(kRed);
        s.circle(40, 30, 5, kRed);
        s.circle(40, 30, 5, kRed); // moved on: erased here...
        s.setDrawMode(DrawMode::Copy);
        s.pset(40, 30, kGreen); // ...leaving its trail...
        s.setDrawMode(DrawMode::Xor);
        s.circle(150, 70, 5, kRed); // ...and drawn there
        const QColor shown(kPaper.rgb() ^ (kRed.rgb() & 0xffffffu));
        const QImage image = FigureRenderer(s).image(2000);
        QCOMPARE(at(image, {100, 20}, 10), kPaper);
        QCOMPARE(at(image, {152, 72}, 10), shown);
        QCOMPARE(at(image, {42, 32}, 10), kPaper);

        const QByteArray svgText = FigureRenderer(s).svg();
        const auto svg = readSvg(svgText);
        QVERIFY(svg.valid);
        QCOMPARE(svg.strokedIn(kBlue).size(), size_t(1));
        QCOMPARE(svg.circles.size(), size_t(1)); // the disc, rim and inside in the colour shown
        QCOMPARE(svg.circles[0].stroke, shown);
        QCOMPARE(svg.circles[0].fill, shown);
        QSvgRenderer renderer(svgText);
        QImage drawn(400, 200, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        QPainter p(&drawn);
        renderer.render(&p);
        p.end();
        QCOMPARE(at(drawn, {152, 72}, 2), shown); // the disc where it stands, filled
        QCOMPARE(at(drawn, {150, 66}, 2), shown); // its radius, 5 px: in at 4 px, out at 7
        QCOMPARE(at(drawn, {150, 63}, 2), kPaper);
        QCOMPARE(at(drawn, {43, 33}, 2), kPaper); // nothing where it was
        QCOMPARE(at(drawn, {100, 20}, 2), kPaper); // nor of the erased line
    }

    // An export paints through Qt: it too leaves the vector unit's upper
    // halves clean, for the arithmetic that follows it.
    void exportLeavesTheVectorUnitClean()
    {
        if (!test::upperHalvesReadable())
            QSKIP("this processor does not tell whether the upper halves are in use");
        Fixture f;
        Surface& s = *f.surface;
        s.line(10, 20, 190, 80, kRed);
        s.box(20, 20, 60, 60, kBlue, true);
        (void)FigureRenderer(s).image(2400);
        QVERIFY2(!test::upperHalvesInUse(), "picture");
        (void)FigureRenderer(s).svg();
        QVERIFY2(!test::upperHalvesInUse(), "SVG");
    }

    // In the SVG, a polyline runs from its first point, like on the screen.
    void svgPolylineFromItsFirstPoint()
    {
        Fixture f;
        Surface& s = *f.surface;
        s.polyline({{100, 50}, {150, 50}, {150, 90}}, kBlue);
        const QImage drawn = drawnBack(FigureRenderer(s).svg(), QSize(200, 100));
        QVERIFY(!drawn.isNull());
        // The ink of a one-pixel line may spread over two rows (antialiased).
        const auto blue = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const QColor c = drawn.pixelColor(x + dx, y + dy); c.blue() - c.red() > 60)
                        return true;
            return false;
        };
        QVERIFY(blue(125, 50));  // the first leg
        QVERIFY(blue(150, 70));  // the second
        QVERIFY(!blue(75, 25)); // nothing from the corner
    }

    // Runs of segments in one look become one path each, every segment a
    // subpath of it; a change of colour, width or style starts another.
    void svgPathPerRun()
    {
        Fixture f;
        Surface& s = *f.surface;
        for (int i = 0; i < 3; ++i)
            s.line(10, 10 + 10 * i, 100, 10 + 10 * i, kRed);
        s.line(10, 50, 100, 50, kBlue);
        s.setDrawStyle(DrawStyle::Dotted);
        s.line(10, 60, 100, 60, kBlue);
        s.setDrawStyle(DrawStyle::Solid);
        s.line(10, 70, 100, 70, kRed);
        s.points(std::vector<QPointF>{{5, 5}, {7, 7}}, kGreen);
        s.pset(9, 9, kGreen);
        const auto svg = readSvg(FigureRenderer(s).svg());
        QVERIFY(svg.valid);
        const auto red = svg.strokedIn(kRed);
        QCOMPARE(red.size(), size_t(2));
        QCOMPARE(red[0].subpaths, 3);
        QCOMPARE(red[1].subpaths, 1);
        QCOMPARE(svg.strokedIn(kBlue).size(), size_t(2));
        int dots = 0;
        for (const auto& p : svg.paths)
            dots += p.fill == kGreen ? p.subpaths : 0;
        QCOMPARE(dots, 3);
        // It draws as it reads.
        const QImage back = drawnBack(FigureRenderer(s).svg(), QSize(400, 200));
        QVERIFY(!back.isNull());
        QCOMPARE(back.pixelColor(100, 40), kRed);
    }

    // Labels are placed from the screen: the figure is the same whatever the
    // window's size.
    void sceneObjectsAndLabels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("design size") << 1.0;
        QTest::newRow("2.5 times larger on screen") << 2.5;
    }
    void sceneObjectsAndLabels()
    {
        QFETCH(double, scale);
        Fixture f(scale);
        Surface& s = *f.surface;
        SceneShape disc;
        disc.kind = SceneShape::Circle;
        disc.rect = QRectF(150, 60, 20, 20);
        disc.filled = true;
        disc.fill = kGreen;
        disc.border = kGreen;
        s.addShape(disc);
        SceneLine rule;
        rule.p1 = {0, 90};
        rule.p2 = {200, 90};
        rule.colour = kBlue;
        rule.width = 2;
        s.addLine(rule);
        SceneLabel* label = s.addLabel(QStringLiteral("t (s)"));
        label->moveTo({20, 10});
        SceneLabel* hidden = s.addLabel(QStringLiteral("caché"));
        hidden->hide();
        // A boxed label in the lower half: its box in its text colour.
        SceneLabel* boxed = s.addLabel(QStringLiteral("F'"));
        boxed->setFrameShape(QFrame::Box);
        QPalette red = boxed->palette();
        red.setColor(boxed->foregroundRole(), kRed);
        boxed->setPalette(red);
        boxed->moveTo({20, 60});
        const QImage image = FigureRenderer(s).image(2000);
        QCOMPARE(at(image, {160, 70}, 10), kGreen);
        QCOMPARE(at(image, {151.5, 61.5}, 10), kPaper); // a disc, not its square
        QCOMPARE(at(image, {100, 90}, 10), kBlue);
        // Where the screen shows the box, in the figure's pixels (10 a logical pixel).
        const double k = s.contentArea().width() / 200;
        const QRectF box(QRectF(boxed->geometry()).translated(-s.contentArea().topLeft()).topLeft() / k * 10,
                         QSizeF(boxed->size()) / k * 10);
        QCOMPARE(image.pixelColor(int(box.left()) + 1, int(box.center().y())), kRed);
        QCOMPARE(image.pixelColor(int(box.center().x()), int(box.bottom()) - 1), kRed);
        QCOMPARE(image.pixelColor(int(box.left()) - 2, int(box.center().y())), kPaper);
        // The caption's ink within the label's place as the screen shows it
        // (its design size rounded up to whole pixels, the caption centred in
        // it), at the figure's size, and none around it in the upper half.
        const QRectF place(QPointF(200, 100), QSizeF(label->size()) / k * 10);
        QVERIFY(place.height() >= label->designSize().height() * 10);
        int inside = 0, outside = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 2000; ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    ++(place.contains(x, y) ? inside : outside);
        QVERIFY2(inside > 200 && outside == 0, qPrintable(QStringLiteral("%1 in, %2 out").arg(inside).arg(outside)));
        const auto svg = readSvg(FigureRenderer(s).svg());
        QVERIFY(svg.texts.contains(QStringLiteral("t (s)")));
        QVERIFY(!svg.texts.contains(QStringLiteral("caché")));
    }

    // A boxed label's text keeps its indent from the box, as on screen, even
    // in a figure so small that the box is a single pixel.
    void boxedLabelIndentedAtScreenSize()
    {
        Fixture f;
        Surface& s = *f.surface;
        SceneLabel* boxed = s.addLabel(QStringLiteral("Hauteur"));
        boxed->setFrameShape(QFrame::Box);
        boxed->moveTo({20, 30});
        const QRect inside = boxed->geometry().adjusted(2, 2, -2, -2); // the text, not the box
        const QRect onScreen = test::Shown(s).ink(inside);
        const QRect inFigure = test::Shown(FigureRenderer(s).image(s.width())).ink(inside);
        QVERIFY(!onScreen.isEmpty() && !inFigure.isEmpty());
        QVERIFY2(std::abs(inFigure.left() - onScreen.left()) <= 1,
                 qPrintable(QStringLiteral("text from x = %1 in the figure, %2 on screen").arg(inFigure.left()).arg(onScreen.left())));
        // Ten times larger, the box's frame still stands on the label's edges.
        const QRect g = boxed->geometry();
        const QImage large = FigureRenderer(s).image(s.width() * 10);
        QCOMPARE(test::Shown(large).ink(QRect(g.topLeft() * 10, g.size() * 10).adjusted(-30, -30, 30, 30)),
                 QRect(g.topLeft() * 10, g.size() * 10));
    }

    // A label's margin is kept in a figure of any size: its text stands
    // where the screen shows it, scaled.
    void labelMarginScaledWithTheFigure()
    {
        Fixture f;
        Surface& s = *f.surface;
        SceneLabel* label = s.addLabel(QStringLiteral("Hauteur"));
        label->setMargin(12);
        label->moveTo({20, 30});
        const QRect g = label->geometry();
        const QRect onScreen = test::Shown(s).ink(g);
        const QRect large = test::Shown(FigureRenderer(s).image(s.width() * 10)).ink(QRect(g.topLeft() * 10, g.size() * 10));
        QVERIFY(!onScreen.isEmpty() && !large.isEmpty());
        QVERIFY2(onScreen.left() >= g.left() + 12, "the margin is kept on screen");
        QVERIFY2(std::abs(large.left() - 10 * onScreen.left()) <= 10 && std::abs(large.top() - 10 * onScreen.top()) <= 10,
                 qPrintable(QStringLiteral("text from (%1, %2) ten times larger, (%3, %4) on screen")
                                .arg(large.left()).arg(large.top()).arg(onScreen.left()).arg(onScreen.top())));
    }

    // Past what a surface keeps, the figure is its screen pixels, scaled.
    void drawingTooLargeToKeep()
    {
        Fixture f;
        Surface& s = *f.surface;
        s.line(0, 50, 200, 50, kRed);
        for (int i = 0; i <= 100000 && s.keepsDrawing(); ++i)
            s.pset(1, 1, kBlue);
        QVERIFY(!s.keepsDrawing());
        const QImage image = FigureRenderer(s).image(400);
        QCOMPARE(image.size(), QSize(400, 200));
        QVERIFY(at(image, {100, 50.25}, 2).green() < 100); // the red line, smoothed
        QCOMPARE(at(image, {100, 20}, 2), kPaper);
    }

    void exportThroughTheDialogs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QSize>("size"); // empty for SVG
        QTest::newRow("PNG at the typed width") << "f.png" << QStringList{"1200"} << "f.png" << QSize(1200, 600);
        QTest::newRow("PNG, width with blanks") << "f.PNG" << QStringList{" 2400 "} << "f.PNG" << QSize(2400, 1200);
        QTest::newRow("no extension: PNG") << "f" << QStringList{"400"} << "f.png" << QSize(400, 200);
        QTest::newRow("SVG asks no width") << "f.svg" << QStringList{} << "f.svg" << QSize();
    }
    void exportThroughTheDialogs()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, answers);
        QFETCH(QString, written);
        QFETCH(QSize, size);
        Fixture f;
        f.surface->line(0, 0, 200, 100, kRed);
        FigureActions* actions = FigureActions::addContextMenu(f.surface);
        QTemporaryDir dir;
        ScriptedDialogs script;
        script.texts.push_back(dir.filePath(file));
        for (const QString& a : answers)
            script.texts.push_back(a);
        actions->exportAction()->trigger();
        QCOMPARE(script.asked.front().kind, ScriptedDialogs::Question::Save);
        QCOMPARE(script.asked.front().text, QStringLiteral("Image PNG (*.png);;Dessin vectoriel SVG (*.svg)"));
        QCOMPARE(int(script.asked.size()), 1 + int(size.isValid()));
        if (size.isValid()) {
            QCOMPARE(script.asked[1].text, QStringLiteral("Largeur de l'image en pixels :"));
            const QImage image(dir.filePath(written));
            QCOMPARE(image.size(), size);
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), kRed);
        } else {
            QFile svg(dir.filePath(written));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QCOMPARE(readSvg(svg.readAll()).strokedIn(kRed).size(), size_t(1));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    // A name without extension takes the kind chosen in the save dialog;
    // an extension typed wins over the kind.
    void exportByFileKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind"); // -1: the dialog tells no kind
        QTest::addColumn<QString>("written");
        QTest::newRow("PNG kind") << "f" << 0 << "f.png";
        QTest::newRow("SVG kind") << "f" << 1 << "f.svg";
        QTest::newRow("no kind told: PNG") << "f" << -1 << "f.png";
        QTest::newRow("typed extension over the kind") << "f.png" << 1 << "f.png";
    }
    void exportByFileKind()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, written);
        Fixture f;
        f.surface->line(0, 0, 200, 100, kRed);
        FigureActions* actions = FigureActions::addContextMenu(f.surface);
        QTemporaryDir dir;
        ScriptedDialogs script;
        script.texts = {dir.filePath(file), QStringLiteral("400")};
        if (kind >= 0)
            script.fileKinds.push_back(kind);
        actions->exportAction()->trigger();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QFile out(dir.filePath(written));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        if (written.endsWith(QLatin1String(".svg"))) {
            QCOMPARE(script.asked.size(), size_t(1)); // no width asked
            QCOMPARE(readSvg(bytes).strokedIn(kRed).size(), size_t(1));
        } else {
            QCOMPARE(script.asked.size(), size_t(2));
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(400, 200));
        }
    }

    void exportRefused_data()
    {
        QTest::addColumn<QStringList>("answers"); // path, then width
        QTest::addColumn<QString>("message");     // empty: nothing said, nothing written
        const QString badWidth =
            QStringLiteral("Largeur incorrecte. Choisissez un nombre entier de pixels compris entre 100 et 6000.");
        const QString notSaved = QStringLiteral("La figure n'a pas pu être enregistrée dans ce fichier.");
        QTest::newRow("file dialog cancelled") << QStringList{""} << "";
        QTest::newRow("width box cancelled") << QStringList{"f.png"} << ""; // no text: the box cancelled
        QTest::newRow("width box emptied") << QStringList{"f.png", ""} << badWidth;
        QTest::newRow("width not a number") << QStringList{"f.png", "large"} << badWidth;
        QTest::newRow("width too small") << QStringList{"f.png", "99"} << badWidth;
        QTest::newRow("width too large") << QStringList{"f.png", "6001"} << badWidth;
        QTest::newRow("width not whole") << QStringList{"f.png", "1200.5"} << badWidth;
        QTest::newRow("folder that does not exist") << QStringList{"nowhere/f.png", "800"} << notSaved;
        QTest::newRow("SVG into a folder that does not exist") << QStringList{"nowhere/f.svg"} << notSaved;
        QTest::newRow("a folder's name") << QStringList{"d.png", "800"} << notSaved;
    }
    void exportRefused()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        Fixture f;
        FigureActions* actions = FigureActions::addContextMenu(f.surface);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.png")));
        ScriptedDialogs script;
        script.texts.push_back(answers[0].isEmpty() ? QString() : dir.filePath(answers[0]));
        for (qsizetype i = 1; i < answers.size(); ++i)
            script.texts.push_back(answers[i]);
        actions->exportAction()->trigger();
        const auto& last = script.asked.back();
        if (message.isEmpty()) {
            QVERIFY(last.kind != ScriptedDialogs::Question::Message);
        } else {
            QCOMPARE(last.kind, ScriptedDialogs::Question::Message);
            QCOMPARE(last.text, message);
            QCOMPARE(last.title, QStringLiteral("Exporter la figure"));
        }
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void copyPutsTheImageOnTheClipboard()
    {
        Fixture f;
        f.surface->box(0, 0, 100, 100, kBlue, true);
        FigureActions* actions = FigureActions::addContextMenu(f.surface);
        ScriptedDialogs script;
        actions->copyAction()->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(2400, 1200));
        QCOMPARE(copied.pixelColor(600, 600), kBlue);
        QCOMPARE(copied.pixelColor(1800, 600), kPaper);
        QVERIFY(script.asked.empty());
    }

    // The menu opens on a right-button release, after the surface has had
    // both the press and the release; the left button opens nothing.
    void contextMenuOnRightRelease()
    {
        Fixture f;
        Surface& s = *f.surface;
        FigureActions* actions = FigureActions::addContextMenu(&s);
        QMenu* menu = s.findChild<QMenu*>(QStringLiteral("menufigure_Courbe"));
        QVERIFY(menu && menu == actions->contextMenu());
        QCOMPARE(menu->actions(), (QList<QAction*>{actions->copyAction(), actions->exportAction()}));
        QCOMPARE(actions->copyAction()->objectName(), QStringLiteral("copierfigure_Courbe"));
        QCOMPARE(actions->exportAction()->text(), QStringLiteral("Exporter la figure…"));
        QSignalSpy pressed(&s, &Surface::mousePressed);
        QSignalSpy released(&s, &Surface::mouseReleased);
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!menu->isVisible());
        QTest::mousePress(&s, Qt::RightButton, {}, QPoint(50, 50));
        QVERIFY(!menu->isVisible());
        QTest::mouseRelease(&s, Qt::RightButton, {}, QPoint(50, 50));
        QVERIFY(menu->isVisible());
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(released.size(), 2);
        menu->hide();
        // From the keys: Shift+F10 or the menu key opens it over the surface's
        // middle; F10 alone is the menu bar's.
        s.setFocus();
        QTest::keyClick(&s, Qt::Key_F10);
        QVERIFY(!menu->isVisible());
        QTest::keyClick(&s, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), s.mapToGlobal(s.rect().center()));
        menu->hide();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), s.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&s, &menuKey);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    void entriesInAMenuBeforeAnEntry()
    {
        Fixture f;
        QMenu menu;
        QAction* open = menu.addAction(QStringLiteral("Ouvrir"));
        QAction* quit = menu.addAction(QStringLiteral("Quitter"));
        FigureActions* actions = FigureActions::addToMenu(f.surface, &menu, quit);
        QCOMPARE(menu.actions(), (QList<QAction*>{open, actions->copyAction(), actions->exportAction(), quit}));
        QVERIFY(!actions->contextMenu());
    }
};

QTEST_MAIN(TestFigure)
#include "tst_figure.moc"
