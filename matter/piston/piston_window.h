#pragma once
// "Piston soumis à une pression constante": the molecules of a gas push a
// free piston against a constant outside force; the volume settles where the
// push balances it and grows with the temperature set by the scroll bar.

#include "matter/common/thermostatted_window.h"
#include "matter/piston/model/piston_model.h"
#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"

namespace soravel {

class PistonWindow : public ThermostattedWindow {
    Q_OBJECT
public:
    explicit PistonWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    // One tick of Timer1: erase, move the molecules and the piston, draw.
    void step() override;

    const piston::PistonState& state() const { return m_state; }
    // After each tick since the load: t (units of time), the bath's T (°C)
    // and the piston's position xp (twips of the scene, from its left edge).
    DataTable dataTable() const { return DataTable({m_record}); }
    // Which columns its graph plots together, and its table of runs.
    GraphPlan graphPlan() const;

protected:
    void loadModel() override;
    void setModelTemperature(int v) override;
    double modelTemperature() const override { return m_state.temperature; }
    void redraw() override;

private:
    void buildControls();
    void drawMolecules(const QColor& fill, const QColor& rim);
    void drawCylinderAndPiston();

    piston::PistonState m_state;
    long long m_ticks = 0;
    DataSeries m_record{QStringLiteral("Piston"),
                        {{QStringLiteral("t"), QStringLiteral("u.a.")},
                         {QStringLiteral("T"), QStringLiteral("°C")},
                         {QStringLiteral("Position du piston"), QStringLiteral("twip")}}};
};

} // namespace soravel
