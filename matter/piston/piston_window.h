#pragma once
// "Piston soumis à une pression constante": the molecules of a gas push a
// free piston against a constant outside force; the volume settles where the
// push balances it and grows with the temperature set by the scroll bar.

#include "matter/piston/model/piston_model.h"
#include "shell/activity_window.h"

class QLabel;

namespace soravel {

class ScrollBar;
class Surface;
class Timer;

class PistonWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit PistonWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // The scroll bar moved to v (1 to 100 °C).
    void temperatureChanged(int v);
    // One tick of Timer1: erase, move the molecules and the piston, draw.
    void step();

    const piston::PistonState& state() const { return m_state; }

private:
    void buildControls();
    void drawMolecules(const QColor& fill, const QColor& rim);
    void drawCylinderAndPiston();
    // The scene drawn again when the surface asks (after a resize it could not replay).
    void redraw();

    piston::PistonState m_state;
    Surface* m_scene = nullptr;  // cadrepiston
    ScrollBar* m_bar = nullptr;  // températu
    QLabel* m_caption = nullptr; // temp
    Timer* m_timer = nullptr;    // Timer1
};

} // namespace soravel
