#pragma once
// Controls with the semantics the activities rely on. Check boxes, buttons,
// text boxes and lists are plain Qt widgets; what needs more lives here.

#include <QLabel>
#include <QPushButton>
#include <QPointF>
#include <QScrollBar>
#include <QSlider>

namespace soravel {

class Surface;

// A push button with a coloured face (the activities' orange buttons).
QPushButton* makeColouredButton(const QString& caption, const QString& name, const QColor& face, QWidget* parent);

// A scroll bar whose minimum may be above its maximum (the value then grows
// towards the top, or the left). Its Change is valueChanged with tracking off:
// raised on release, arrow and page clicks, and by code when the value changes.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    // min/max as the activity gives them; either order.
    void setLimits(int min, int max);
    int designMinimum() const { return m_min; }
    int designMaximum() const { return m_max; }
    void setChanges(int small, int large) { setSingleStep(small); setPageStep(large); }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_min = 0, m_max = 100;
};

// A slider read on mouse release (tracking off).
// Its value is read when the mouse button pressed on it is released:
// windows act on `released`. Keys and clicks in the groove move the handle
// but change nothing until a mouse button is released over the slider.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void released(int position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that can be made draggable: pressing it (left button) starts an
// automatic drag; the surface under the pointer receives drag-over at every
// move and the drop at release, in its own scale. The drag uses a mouse grab
// (not the desktop's drag and drop), so it behaves the same everywhere and
// tests can drive it. A label that is not draggable reports its presses and
// releases instead.
class DraggableLabel : public QLabel {
    Q_OBJECT
public:
    explicit DraggableLabel(const QString& text, QWidget* parent = nullptr, int index = -1);
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void setDraggable(bool on) { m_draggable = on; }
    bool isDraggable() const { return m_draggable; }
    bool isDragging() const { return m_dragging; }

signals:
    void dragStarted();
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Surface* surfaceAt(QPointF globalPos, QPointF* posInScale) const;
    int m_index;
    bool m_draggable = true;
    bool m_dragging = false;
};

} // namespace soravel
