#pragma once
// "La magie des signaux sinusoïdaux": seven sinusoids of frequencies f0 to
// 7 f0, each with its amplitude scroll bar and red bar, and their sum below
// with its vertical scale. Pressing on the sum reads the time under the
// pointer. Nothing moves by itself: every change redraws what depends on it.

#include <QPointF>
#include <array>
#include <memory>

#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"
#include "waves/sinusoids/model/sinusoids_model.h"

namespace soravel {

class Readout;
class SceneLabel;
class ScrollBar;
class ShapeControl;
class SinusoidsPlot;
class Surface;

class SinusoidsWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit SinusoidsWindow(const ActivityInfo& info, QWidget* parent = nullptr);
    ~SinusoidsWindow() override;

    void load() override;

    const sinusoids::SinusState& state() const { return m_state; }
    SinusoidsPlot& plot() const { return *m_plot; }
    // The 1001 instants drawn: t (s), each harmonic y1 to y7 and their sum.
    DataTable dataTable() const;

    // The sum surface's mouse, in its scale (twips).
    void pointerPressed(QPointF pos);
    void pointerMoved(Qt::MouseButtons buttons, QPointF pos);
    void pointerReleased();

protected:
    // The sum's keyboard cursor: the arrows move the read-out along the time axis.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepCursor(int command);
    void buildControls();
    void buildColumn(int n);
    void buildScale(int n, double barLeft);
    void amplitudeChanged(int n);
    void scaleChanged();
    void placeBar(int n);
    void showTime(QPointF pos);

    sinusoids::SinusState m_state;
    std::array<Surface*, sinusoids::kNbSinus> m_screens{};       // petitécran(1) to (7)
    std::array<ScrollBar*, sinusoids::kNbSinus> m_amplitudeBars{}; // VScroll1(1) to (7)
    std::array<ShapeControl*, sinusoids::kNbSinus> m_bars{};     // Shape1(1) to (7)
    Surface* m_sumSurface = nullptr;   // Tableau
    Readout* m_timeReadout = nullptr;    // curseur
    double m_cursorX = 0;                // the keyboard cursor, in the sum's twips
    bool m_keyCursor = false;            // the read-out shows the keyboard cursor
    ScrollBar* m_scaleBar = nullptr;   // VScroll2
    std::unique_ptr<SinusoidsPlot> m_plot;
    WindowSlot m_help; // "Aide"
};

} // namespace soravel
