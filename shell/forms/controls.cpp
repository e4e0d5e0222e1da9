#include "shell/forms/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace soravel {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus); // Tab reaches it, the arrow keys move it as the mouse does
    // Keys move the slider the way their arrows point: Up towards the top of
    // a vertical bar, Left towards the left of a horizontal one.
    setInvertedControls(orientation == Qt::Vertical);
    // A reversed bar shows its largest value at the top (left), so its arrows,
    // page clicks and keys step the other way round from Qt's: the arrow at
    // the top raises the value. The step has already moved the slider when
    // this runs; mirroring it about the value turns it round.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (m_min <= m_max)
            return;
        switch (action) {
        case SliderSingleStepAdd:
        case SliderSingleStepSub:
        case SliderPageStepAdd:
        case SliderPageStepSub:
            setSliderPosition(std::clamp(2 * value() - sliderPosition(), minimum(), maximum()));
            break;
        default:
            break;
        }
    });
}

void ScrollBar::setLimits(int min, int max)
{
    m_min = min;
    m_max = max;
    // Qt keeps its minimum at the top (left); a reversed bar shows the
    // largest value there instead.
    setInvertedAppearance(min > max);
    setRange(std::min(min, max), std::max(min, max));
}

void ScrollBar::wheelEvent(QWheelEvent* event)
{
    if (m_min <= m_max) {
        QScrollBar::wheelEvent(event);
        return;
    }
    // Turning the wheel up moves a reversed bar's slider up too: towards its largest value.
    QWheelEvent turned(event->position(), event->globalPosition(), -event->pixelDelta(), -event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    QScrollBar::wheelEvent(&turned);
    event->setAccepted(turned.isAccepted());
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // A key has no release: the value a key sets is read at once.
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before)
        emit released(value());
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit released(value());
}

} // namespace soravel
