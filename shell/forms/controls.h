#pragma once
// Controls with the semantics the activities rely on. Check boxes, buttons,
// text boxes and lists are plain Qt widgets; what needs more lives here.

#include <QScrollBar>
#include <QSlider>

namespace soravel {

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
// Its value is read when the mouse button pressed on it is released, or at
// once when a key moves it (a key has no release): windows act on
// `released`. Clicks in the groove move the handle but change nothing until
// a mouse button is released over the slider.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void released(int position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace soravel
