/*
 * Turns a left-button drag on a label into calls on the Surface under the pointer, within the
 * label's own window. The press grabs the mouse, so moves and the release keep coming here once
 * the pointer has left the label. Moves go to deliverDragOver and the release to deliverDrop, both
 * in the surface's own coordinates; where no visible surface lies, nothing is delivered. A press
 * that starts no drag only emits a signal.
 */
#include "shell/drawing/draggable_label.h"

#include <QMouseEvent>

#include "shell/drawing/surface.h"

namespace soravel {

DraggableLabel::DraggableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

Surface* DraggableLabel::surfaceAt(QPointF globalPos, QPointF* posInScale) const
{
    // The surfaces of this label's window, topmost (last created) first.
    const auto surfaces = window()->findChildren<Surface*>();
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
        Surface* s = *it;
        if (!s->isVisible())
            continue;
        const QPointF local = s->mapFromGlobal(globalPos);
        if (!s->rect().contains(local.toPoint()))
            continue;
        *posInScale = s->fromWidget(local);
        return s;
    }
    return nullptr;
}

void DraggableLabel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!m_draggable || e->button() != Qt::LeftButton) {
        emit pressed(e->button());
        return;
    }
    m_dragging = true;
    grabMouse();
    emit dragStarted();
}

void DraggableLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging)
        return QLabel::mouseMoveEvent(e);
    QPointF pos;
    if (Surface* s = surfaceAt(e->globalPosition(), &pos))
        s->deliverDragOver(this, pos);
}

void DraggableLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!m_dragging) {
        emit released(e->button());
        return;
    }
    // The flag and the grab are cleared before the drop is delivered, so code that runs in
    // deliverDrop finds the mouse free.
    m_dragging = false;
    releaseMouse();
    QPointF pos;
    if (Surface* s = surfaceAt(e->globalPosition(), &pos))
        s->deliverDrop(this, pos);
}

} // namespace soravel
