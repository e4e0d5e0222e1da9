#pragma once
// "Un gaz dans un bain thermostaté": 21 molecules agitated in a flask that
// stands in a bath; the temperature, set by a scroll bar, reaches them only
// through the wall they bounce off. Shown by the caption and a thermometer.

#include "matter/common/thermostatted_window.h"
#include "matter/gas/model/gas_model.h"
#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"

namespace soravel {

struct SceneLine;

class GasWindow : public ThermostattedWindow {
    Q_OBJECT
public:
    explicit GasWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    // One tick of Timer1: erase, move, draw, outline the flask.
    void step() override;

    const gas::GasState& state() const { return m_state; }
    // After each tick since the load: t (units of time), the bath's T (°C)
    // and the molecules' mean speed (twips per unit of time).
    DataTable dataTable() const { return DataTable({m_record}); }
    // Which columns its graph plots together, and its table of runs.
    GraphPlan graphPlan() const;
    // The thermometer's column (MERCURE), in the scene's twips.
    const SceneLine& mercury() const { return *m_mercury; }

protected:
    void loadModel() override;
    void setModelTemperature(int v) override;
    double modelTemperature() const override { return m_state.temperature; }
    void showTemperature(int v) override;
    void redraw() override;

private:
    void buildControls();
    void drawMolecules(const QColor& fill, const QColor& rim);
    void drawFlask();

    gas::GasState m_state;
    long long m_ticks = 0;
    DataSeries m_record{QStringLiteral("Gaz"),
                        {{QStringLiteral("t"), QStringLiteral("u.a.")},
                         {QStringLiteral("T"), QStringLiteral("°C")},
                         {QStringLiteral("Vitesse moyenne"), QStringLiteral("twip/u.a.")}}};
    SceneLine* m_mercury = nullptr; // MERCURE
};

} // namespace soravel
