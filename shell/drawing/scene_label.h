#pragma once
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "shell/drawing/draggable_label.h"

namespace soravel {

// A label standing on a surface, placed in the surface's scale. Its size is
// the caption's size in the design font (stable from screen to screen), which
// windows read back to place it.
class SceneLabel : public DraggableLabel {
    Q_OBJECT
public:
    SceneLabel(const QString& text, QWidget* surface);
    // Position and auto-size in the surface's scale.
    void moveTo(QPointF pos);
    QPointF position() const { return m_pos; }
    QSizeF designSize() const; // in the surface's scale
    void setDesignFont(const QFont& font);
    QFont designFont() const { return m_designFont; }
    void setCaption(const QString& text);
    // A label of a fixed size (in the surface's scale) instead of its caption's.
    void setFixedScaleSize(QSizeF size);
    void relayout();

protected:
    // The surface draws a focused label's mark round it: the area is
    // repainted as the focus comes and goes and as the label moves.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void measure() const;
    void updateFocusMark(const QRect& where);

    QPointF m_pos;
    QFont m_designFont;
    mutable QString m_measuredText; // the caption m_designPx was measured for
    mutable QSizeF m_designPx;       // caption size in the design font, logical px (cached)
    QSizeF m_fixedSize;      // when valid: the label's size in the surface's scale
    mutable double m_renderedPt = 0; // the font size last applied, and the caption's size in it
    QSize m_renderedPx;
};

} // namespace soravel
