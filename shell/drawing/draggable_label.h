#pragma once
#include <QLabel>
#include <QPointF>

namespace soravel {

class Surface;

// A label that can be made draggable: pressing it (left button) starts an
// automatic drag; the surface under the pointer receives drag-over at every
// move and the drop at release, in its own scale. The drag uses a mouse grab
// (not the desktop's drag and drop), so it behaves the same everywhere and
// tests can drive it. A label that is not draggable reports its presses and
// releases instead.
class DraggableLabel : public QLabel {
    Q_OBJECT
public:
    explicit DraggableLabel(const QString& text, QWidget* parent = nullptr);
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
    bool m_draggable = true;
    bool m_dragging = false;
};

} // namespace soravel
