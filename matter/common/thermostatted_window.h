#pragma once
// A scene of molecules agitated at a temperature a scroll bar sets: the gas
// in its bath and the gas under the piston. The window holds what they
// share: the scene surface (drawn in twips, redrawn whole when it asks), the
// temperature bar `températu` with its caption `temp`, the timer `Timer1`
// moving the molecules every 50 ms, the generator reseeded from the clock at
// load, and the closing entry. Each scene adds its model and its drawing.

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "shell/windows/activity.h"
#include "shell/windows/activity_window.h"

class QLabel;

namespace soravel {

class FormBuilder;
class ScrollBar;
class Surface;
class Timer;

class ThermostattedWindow : public ActivityWindow {
    Q_OBJECT
public:
    void load() override;

    // The scroll bar moved to v (1 to 100 °C).
    void temperatureChanged(int v);
    // One tick of Timer1.
    virtual void step() = 0;

    Surface* scene() const { return m_scene; }
    ScrollBar* temperatureBar() const { return m_bar; }
    Timer* timer() const { return m_timer; }

    // A demonstration: opened at a fixed time of day (so the scatter is the
    // same every run), the bar at v, then `ticks` ticks.
    static ActivityDemo demo(const QString& name, const QString& summary, int v, int ticks);

protected:
    // The scene's top-left corner at `sceneCorner`, twips of the form.
    ThermostattedWindow(const ActivityInfo& info, QPointF sceneCorner, QWidget* parent);

    // A rectangle given in the scene's own twips, in the form's (the
    // controls that stand on the scene).
    QRectF inScene(double x, double y, double w, double h) const;

    // The rule under the menu bar, then the scene, `size` twips at its
    // corner, in the title-bar text colour, scaled in twips; its paint event
    // calls redraw().
    void buildScene(FormBuilder& b, const QString& name, const QString& accessible, QSizeF size);
    // The bar `températu` at `twips` of the form: 100 °C at the top, 1 °C at
    // the bottom, 50 at opening; its changes call temperatureChanged().
    void buildTemperatureBar(FormBuilder& b, const QRectF& twips);
    // The caption `temp` ("Température imposée" to a listener) in Times New
    // Roman 24 pt bold italic, in a box at `at` (twips of the form) sized for
    // the widest caption so it never moves, `face` behind it (invalid:
    // transparent).
    void buildTemperatureCaption(FormBuilder& b, QPointF at, const QColor& face);

    // Molecules 0 to `last` at (x[i], y[i]) as discs of `radius` twips,
    // filled with `fill` and outlined with `rim` at the current draw width.
    void drawMolecules(const double* x, const double* y, int last, double radius, const QColor& fill,
                       const QColor& rim);

    // The model at load (the generator already reseeded).
    virtual void loadModel() = 0;
    // The model's temperature set to v; the temperature it then holds.
    virtual void setModelTemperature(int v) = 0;
    virtual double modelTemperature() const = 0; // °C
    // What shows the bar's value v beside the caption (the gas's thermometer).
    virtual void showTemperature(int v) { (void)v; }
    // The scene drawn again whole.
    virtual void redraw() = 0;

private:
    QPointF m_sceneCorner;       // twips of the form
    Surface* m_scene = nullptr;  // cadre, cadrepiston
    ScrollBar* m_bar = nullptr;  // températu
    QLabel* m_caption = nullptr; // temp
    Timer* m_timer = nullptr;    // Timer1
};

} // namespace soravel
