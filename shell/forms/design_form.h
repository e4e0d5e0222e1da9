#pragma once
// Design coordinates: every window of the suite was designed on a 1024 x 768
// screen in twips (15 twips = 1 pixel). A DesignLayout keeps each child's
// design rectangle and font size and places them at rect x s, so a window
// fills a projector or a 4K screen with the proportions it was designed with.

#include <QGroupBox>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <vector>

namespace soravel {

inline constexpr double kTwipsPerPixel = 15.0;

class DesignLayout {
public:
    explicit DesignLayout(QWidget* owner) : m_owner(owner) {}

    // Places `widget` (a child of the owner) at `twips`, relative to the
    // owner's design origin; its font's point size, as set now, is its
    // design size, which the layout scales.
    void place(QWidget* widget, const QRectF& twips);
    // Moves or resizes an already placed child (drag, auto-size).
    void setRect(QWidget* widget, const QRectF& twips);
    QRectF rectOf(const QWidget* widget) const;
    double designFontOf(const QWidget* widget) const;
    void setDesignFont(QWidget* widget, double fontPt);

    // s = physical pixels per design pixel; origin in the owner's pixels.
    void apply(double scale, QPointF originPx = {});
    // Fits every child's font to its caption again (a caption changed).
    void refit();
    double scale() const { return m_scale; }

private:
    struct Item {
        QPointer<QWidget> widget;
        QRectF twips;
        double fontPt;
    };
    Item* find(const QWidget* widget);
    const Item* find(const QWidget* widget) const;
    void applyTo(Item& item) const;

    QWidget* m_owner;
    std::vector<Item> m_items;
    double m_scale = 1.0;
    QPointF m_origin;
};

// Anything that lays out children in twips (forms, frames) and takes its
// scale from the form that holds it.
class DesignContainer {
public:
    virtual ~DesignContainer() = default;
    virtual DesignLayout& designLayout() = 0;
};

// A child whose paint event a resize left pending (a surface that must draw
// afresh at its new size): the form runs it once every child has its new
// size, so a paint step that draws on a sibling never draws on an image
// that is about to be remade.
class DeferredPainting {
public:
    virtual void flushPendingPaint() = 0;

protected:
    ~DeferredPainting() = default;
};

// A plain widget whose children stand at design rectangles. A top-level form
// (the central widget of a window) computes s = min(w / W, h / H) from its
// design size and centres the design; a nested one takes its parent's s.
class DesignForm : public QWidget, public DesignContainer {
    Q_OBJECT
public:
    explicit DesignForm(QSizeF designTwips, QWidget* parent = nullptr);

    DesignLayout& designLayout() override { return m_layout; }
    void place(QWidget* w, const QRectF& twips) { m_layout.place(w, twips); }
    QSizeF designTwips() const { return m_designTwips; }
    double scale() const { return m_layout.scale(); }
    // Top-left of the design area, in this widget's pixels.
    QPointF designOrigin() const { return m_origin; }
    void setBackground(const QColor& colour);

signals:
    void mouseMoved(QPointF twips);
    void mousePressed(Qt::MouseButton button, QPointF twips);
    void mouseReleased(Qt::MouseButton button, QPointF twips);
    void resized();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF toTwips(QPointF px) const;
    void relayout();

    QSizeF m_designTwips;
    DesignLayout m_layout;
    QPointF m_origin;
};

// A frame (group box) whose children stand in twips from its own top-left.
class Frame : public QGroupBox, public DesignContainer {
    Q_OBJECT
public:
    explicit Frame(const QString& caption, QWidget* parent = nullptr);
    DesignLayout& designLayout() override { return m_layout; }
    void place(QWidget* w, const QRectF& twips) { m_layout.place(w, twips); }
    void setBackground(const QColor& colour);

protected:
    bool event(QEvent* event) override;

private:
    DesignLayout m_layout;
};

// A straight rule (the toolkit's line control placed on a form): its whole
// rectangle, which the design makes at least 15 twips thick, and the layout
// at least a pixel.
class RuleLine : public QWidget {
    Q_OBJECT
public:
    explicit RuleLine(QColor colour = Qt::black, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_colour;
};

// Points-to-pixels of the design screen (96 dpi) over this screen's logical dpi.
double designFontFactor(const QWidget* widget);
// The scale (pixels per design pixel) of the form or frame that places
// `widget`; 1 when none does.
double designScaleOf(const QWidget* widget);

} // namespace soravel
