#pragma once
// The drawing surface: a rectangle whose *logical* size (inner width and height
// in pixels) never changes with the window, so every figure is computed once in
// the surface's own scale and only the final rendering is scaled. Drawing goes
// into a backing image at physical resolution; retained scene objects (lines,
// shapes, labels) are painted over it and can move without touching it.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/drawing/circle_sprites.h"
#include "shell/drawing/drawing_types.h"
#include "shell/drawing/kept_drawing.h"
#include "shell/drawing/scene_label.h"
#include "shell/forms/design_form.h"

class QPainter;
class QSvgRenderer;

namespace soravel {

// A bordered surface's sunken edge, each side, in logical pixels.
inline constexpr int kSurfaceBorderPx = 2;

// The pixels under a surface's image, kept across resizes: an image made a
// little smaller (a window's layout settling below its first size) is laid in
// the pixels it had, so it touches no fresh memory; every fresh page costs a
// fault, and the few new images of a window opening at 4K cost more in faults
// than all its drawing. Pixels still shared with a copy of the image are
// never reused.
class PixelStore {
public:
    PixelStore() = default;
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;
    ~PixelStore() { release(); }
    // An image of `size` and `format` (32 bits a pixel) in place of
    // `current`, made by this store: in current's pixels when nothing else
    // uses them and they hold it without wasting half of themselves, in
    // fresh ones otherwise. Its pixels are undefined.
    QImage reshaped(const QImage& current, QSize size, QImage::Format format);
    // Lets go of the pixels (freed once no image lies in them).
    void release();

private:
    struct Block;
    // An image's cleanup (and the store's own release): one holder less.
    static void dropHolder(void* block);
    Block* m_block = nullptr;
};

class Surface : public QWidget, public DeferredPainting {
    Q_OBJECT
public:
    // `twips`: the control's design size; a bordered surface loses 4 pixels
    // in each direction to its border.
    explicit Surface(QSizeF twips, bool border = true, QWidget* parent = nullptr);
    ~Surface() override;

    // Logical inner size in pixels, fixed for the surface's life.
    int logicalWidth() const { return m_w; }
    int logicalHeight() const { return m_h; }

    // Scales. y grows downwards in all of them unless height is negative.
    void setPixelScale();
    void setTwipScale();
    void setUserScale(double left, double top, double width, double height);
    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleWidth() const { return m_sw; }
    double scaleHeight() const { return m_sh; }
    QPointF toLogical(QPointF p) const;
    QPointF fromLogical(QPointF px) const;

    // Drawing state.
    void setForeColor(const QColor& c) { m_fore = c; }
    QColor foreColor() const { return m_fore; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawStyle(DrawStyle s) { m_style = s; }
    void setDrawMode(DrawMode m) { m_mode = m; }
    DrawMode drawMode() const { return m_mode; }
    void setFillSolid(bool solid) { m_fillSolid = solid; }
    bool fillSolid() const { return m_fillSolid; }
    void setFillColor(const QColor& c) { m_fillColour = c; }
    QColor fillColor() const { return m_fillColour; }
    void setBackgroundColor(const QColor& c);
    QColor backgroundColor() const { return m_background; }
    // An SVG (resource path) stretched over the whole surface by cls().
    void setBackgroundPicture(const QString& svgPath);
    QSvgRenderer* backgroundPicture() const { return m_picture.get(); }

    // Operations (coordinates in the current scale).
    void cls();
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    void box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled);
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, const QColor& colour);
    void pset(double x, double y);
    void pset(double x, double y, const QColor& colour);
    // Hot path: many dots of one colour in one call (coordinates in the scale).
    void points(const std::vector<QPointF>& pts, const QColor& colour);
    void points(const QPointF* pts, size_t count, const QColor& colour);
    void polyline(const std::vector<QPointF>& pts, const QColor& colour);
    void text(double x, double y, const QString& text, const QColor& colour, const QFont& designFont);

    // Scene objects, kept and painted over the drawing.
    SceneLine* addLine(const SceneLine& line = {});
    SceneShape* addShape(const SceneShape& shape = {});
    SceneLabel* addLabel(const QString& caption);
    const std::vector<std::unique_ptr<SceneLine>>& sceneLines() const { return m_lines; }
    const std::vector<std::unique_ptr<SceneShape>>& sceneShapes() const { return m_shapes; }
    // The visible label under a point of the scale, if any (`except` aside).
    SceneLabel* labelAt(QPointF pos, const QWidget* except = nullptr) const;
    // Repaints what the scene objects changed since they were last marked:
    // where each one stood and where it stands now.
    void sceneChanged() { markSceneChanges(); }

    // How many operations the surface keeps to draw again after a resize (all
    // since the last cls(), XOR twins cancelled); 0 also once it gave up
    // keeping them (too many), when a resize fires its paint event instead.
    size_t keptOperations() const { return m_kept.size(); }
    bool keepsDrawing() const { return !m_kept.isLost(); }
    const KeptDrawing& kept() const { return m_kept; }
    // A surface whose figure must start afresh when its size changes (a
    // flight sent back to its launch point) draws nothing again after a
    // resize: its paint event fires instead, as when it gave up keeping.
    void setRepaintsOnResize(bool on) { m_repaintsOnResize = on; }
    bool repaintsOnResize() const { return m_repaintsOnResize; }

    // Recording, for tests.
    void setRecording(bool on) { m_recording = on; if (!on) m_ops.clear(); }
    bool isRecording() const { return m_recording; }
    const std::vector<SurfaceOp>& operations() const { return m_ops; }
    // Drawing requests refused because a coordinate was not a number: a fault
    // of whatever computed them, which the picture alone would hide.
    // (Infinities are drawn: they are clamped to the largest float.)
    int refusedNotANumber() const { return m_refusedNaN; }
    void clearOperations() { m_ops.clear(); }

    // The backing image (physical pixels) and its colour at a logical point.
    const QImage& image() const
    {
        endPainting();
        return m_image;
    }
    QRgb pixelAt(QPointF logical) const;
    double renderScale() const { return m_renderScale; }
    // Where the logical area stands inside the widget (after the border), widget pixels.
    QRectF contentArea() const;
    // Where the focus mark of a label standing on the surface goes: round its
    // rectangle `child` (widget pixels), so it hides nothing of its caption.
    QRect focusMarkAround(const QRect& child) const;
    // A point of the widget (widget pixels) in the surface's scale.
    QPointF fromWidget(const QPointF& widgetPos) const;

    // The paint event of this surface, fired by the layer (never by Qt's own painting).
    void requestPaint();
    // Runs the paint event a resize left pending (the layer calls it once the
    // whole form is laid out).
    void flushPendingPaint() override;

    // Automatic drag delivered by DraggableLabel, in this surface's scale.
    void deliverDragOver(DraggableLabel* source, QPointF pos) { emit dragOver(source, pos); }
    void deliverDrop(DraggableLabel* source, QPointF pos) { emit dragDrop(source, pos); }

signals:
    void paintRequested();
    void mousePressed(Qt::MouseButtons buttons, QPointF pos);
    void mouseMoved(Qt::MouseButtons buttons, QPointF pos);
    void mouseReleased(Qt::MouseButton button, QPointF pos);
    void dragOver(soravel::DraggableLabel* source, QPointF pos);
    void dragDrop(soravel::DraggableLabel* source, QPointF pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // A segment, box, circle or text just painted: recorded (for tests) and kept.
    void keep(KeptOp d, std::initializer_list<QPointF> points);
    // Keeps `d` with the drawing state it was drawn in.
    void remember(KeptOp d);
    void drawAgain();
    void paintLine(QPointF a, QPointF b, const QColor& colour);
    void paintBox(QPointF a, QPointF b, const QColor& colour, bool filled);
    void paintCircle(QPointF c, double r, const QColor& colour, bool filled, const QColor& fill);
    void paintPolyline(const QPointF* logical, size_t count, const QColor& colour);
    void paintText(QPointF a, const QString& str, const QColor& colour, const QFont& designFont);
    void paintDots(const QPointF* logical, size_t count, const QColor& colour);
    // A dot's square on the backing image at the draw width: `side` physical
    // pixels, its top-left corner `half` physical pixels up and left of the
    // point (a dot one logical pixel wide starts at its point). The dots kept
    // are exactly those that paint.
    struct DotSquare {
        int side;
        double half;
        double scale;
        int iw, ih;
        QPointF corner(QPointF logical) const { return {logical.x() * scale - half, logical.y() * scale - half}; }
        bool reaches(QPointF c) const { return c.x() > -side && c.y() > -side && c.x() < iw && c.y() < ih; }
    };
    DotSquare dotSquare() const;

    // Marks the logical-pixel rectangle `r`, widened by `margin` logical
    // pixels on each side, for the next paint: only what an operation touched
    // is copied from the backing image to the screen.
    void markDirty(const QRectF& r, double margin);
    // Adds a widget rectangle to those the next paint must cover. They are
    // handed to Qt once per turn of the event loop, merged into a few: Qt's
    // region of hundreds of small rectangles (a hundred marks moved) costs
    // more to build than the pixels it saves.
    void addDirty(const QRect& r);
    void flushDirty();
    static constexpr size_t kMaxDirtyRects = 8;
    // A stroke of the current draw width: half of it beyond its path, and
    // room for a round cap and the snapping to physical pixels.
    double strokeMargin() const { return m_drawWidth / 2.0 + 2; }
    // The widget rectangle a scene object paints in (antialiased edges
    // included); empty when it is hidden.
    QRect shownRect(const SceneLine& l) const;
    QRect shownRect(const SceneShape& s) const;
    // Marks where each scene object changed since the last call stood and
    // stands (they are changed in place by their owners).
    void markSceneChanges();

    QPainter& painter(const QColor& pen, bool filled, const QColor& fill);
    void endPainting() const;
    void rebuildImage();
    double xUnitsToLogical(double r) const;
    void record(SurfaceOp op);
    // The background colour and picture over the whole backing image: copied
    // from m_backdrop, drawn again only when what it shows changed.
    void fillBackground();
    // Counts a NaN among the coordinates summed in `sum`; true when it is one.
    bool refusedAsNaN(double sum)
    {
        const bool nan = std::isnan(sum);
        m_refusedNaN += nan ? 1 : 0;
        return nan;
    }

    int m_w = 0, m_h = 0;
    bool m_border = true;
    double m_left = 0, m_top = 0, m_sw = 1, m_sh = 1;
    QColor m_fore = Qt::black;
    QColor m_background = Qt::white;
    QColor m_fillColour = Qt::black;
    bool m_fillSolid = false;
    int m_drawWidth = 1;
    DrawStyle m_style = DrawStyle::Solid;
    DrawMode m_mode = DrawMode::Copy;
    std::unique_ptr<QSvgRenderer> m_picture;
    // Bumped at every setBackgroundPicture(): a new renderer may take the
    // address of the one it replaces.
    quint64 m_pictureSerial = 0;
    PixelStore m_imagePixels; // before the images laid in its pixels
    PixelStore m_backdropPixels;
    QImage m_image;
    // The background colour with the picture rendered over it, as big as the
    // backing image (a picture renders several times slower than a copy at
    // 4K). Only a surface with a picture has one; the key is all that changes
    // its pixels: the backing image's size (logical size x render scale x
    // device pixel ratio), the colour and the picture.
    QImage m_backdrop;
    QColor m_backdropColour;
    quint64 m_backdropPicture = 0;
    double m_renderScale = 1.0; // physical pixels per logical pixel
    bool m_recording = false;
    bool m_paintPending = false;
    bool m_repaintsOnResize = false;
    std::vector<SurfaceOp> m_ops;
    KeptDrawing m_kept;
    int m_refusedNaN = 0;
    mutable std::unique_ptr<QPainter> m_painter; // after m_image: closed before it goes
    std::vector<std::unique_ptr<SceneLine>> m_lines;
    std::vector<std::unique_ptr<SceneShape>> m_shapes;
    // The scene objects as last marked for painting, and where they showed.
    struct MarkedLine {
        SceneLine line;
        QRect where;
    };
    struct MarkedShape {
        SceneShape shape;
        QRect where;
    };
    std::vector<QRect> m_dirty; // widget pixels, not yet handed to Qt
    // What the operations since the last cls() touched (widget pixels), and
    // whether that is all they touched (nothing drawn while hidden, no resize).
    QRect m_drawnSinceCls;
    bool m_drawnSinceClsKnown = false;
    struct Clearing {
        QRgb background = 0;
        quint64 picture = 0;
        QSize image;
        bool operator==(const Clearing&) const = default;
    } m_lastClear;
    bool m_dirtyQueued = false;
    std::vector<MarkedLine> m_markedLines;
    std::vector<MarkedShape> m_markedShapes;
    CircleSprites m_circles;
};

} // namespace soravel
