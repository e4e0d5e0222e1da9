#pragma once
// "Un gaz dans un bain thermostaté": 21 molecules agitated in a flask that
// stands in a bath; the temperature, set by a scroll bar, reaches them only
// through the wall they bounce off. Shown by the caption and a thermometer.

#include "matter/gas/model/gas_model.h"
#include "shell/activity_window.h"

class QLabel;

namespace soravel {

class ScrollBar;
struct SceneLine;
class Surface;
class Timer;

class GasWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit GasWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // The scroll bar moved to v (1 to 100 °C).
    void temperatureChanged(int v);
    // One tick of Timer1: erase, move, draw, outline the flask.
    void step();

    const gas::GasState& state() const { return m_state; }
    // The thermometer's column (MERCURE), in the scene's twips.
    const SceneLine& mercury() const { return *m_mercury; }

private:
    void buildControls();
    void drawMolecules(const QColor& fill, const QColor& rim);
    void drawFlask();
    // The scene drawn again when the surface asks (after a resize it could not replay).
    void redraw();
    void showMercury(int v);

    gas::GasState m_state;
    Surface* m_scene = nullptr;     // cadre
    ScrollBar* m_bar = nullptr;     // températu
    QLabel* m_caption = nullptr;    // temp
    SceneLine* m_mercury = nullptr; // MERCURE
    Timer* m_timer = nullptr;       // Timer1
};

} // namespace soravel
