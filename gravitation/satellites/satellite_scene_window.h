#pragma once
// A satellite scene, near the Earth (Gravitation3) or far from it
// (Gravitation2): one class fed by what its scene differs by. The
// satellite is launched straight above the Earth's centre, perpendicular to
// the Earth's radius, and moves on the exact conic of its launch. The scene
// is a secondary window of the introduction: "Retour" hides it (its timer
// keeps ticking) and the introduction repaints.

#include "gravitation/satellites/model/satellite_model.h"
#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"
#include "shell/windows/suite_window.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace soravel {

class FormBuilder;
class OrbitView;
struct SceneLine;
class Timer;

class SatelliteSceneWindow : public SuiteWindow {
    Q_OBJECT
public:
    SatelliteSceneWindow(satellites::Scene scene, QWidget* parent = nullptr);

    void load() override;

    // "ACTION" / "STOP" (Action).
    void startOrStop();
    // The two "Changer" buttons (choixvitesse, choixrayon).
    void changeSpeed();
    void changeDistance();
    // One tick of the animation (Timer1).
    void step();
    // "Effacer" and every repaint: the background again and the orbit reset.
    void clearAndReset();

    const satellites::SatelliteState& state() const { return m_state; }
    // The flight since its launch, tick by tick: the stopwatch t (s), the
    // position x, y (m, from the Earth's centre, y up), the distance to the
    // centre (m) and the speed (km/s).
    DataTable dataTable() const { return DataTable({m_flight}); }
    // Which columns its graph plots together, and its table of runs.
    GraphPlan graphPlan() const;
    // The Earth marker LineTerre, far from the Earth only.
    const SceneLine* earthMarker() const;
    bool isRunning() const;

private:
    void buildReadouts(FormBuilder& b);
    void buildLaunchSettings(FormBuilder& b);
    void buildStopwatch(FormBuilder& b);
    void buildMenus();
    void stop();
    void resetOrbit();
    // Erases the disc where it stands and resets the orbit (a changed setting).
    void relaunch();
    void setGravity(bool on);
    void setStopwatchDisplay();

    satellites::Scene m_scene;
    satellites::SatelliteState m_state;
    DataSeries m_flight{QStringLiteral("Satellite"), {{QStringLiteral("t"), QStringLiteral("s")},
                         {QStringLiteral("x"), QStringLiteral("m")},
                         {QStringLiteral("y"), QStringLiteral("m")},
                         {QStringLiteral("Distance"), QStringLiteral("m")},
                         {QStringLiteral("Vitesse"), QStringLiteral("km/s")}}};
    OrbitView* m_view = nullptr;
    QCheckBox* m_gravityBox = nullptr;       // Check1
    QLabel* m_distanceReadout = nullptr;     // distance2
    QLabel* m_speedReadout = nullptr;        // vitesse2
    QPushButton* m_actionButton = nullptr;   // Action
    QLabel* m_launchSpeed = nullptr;         // vitesse
    QPushButton* m_speedButton = nullptr;    // choixvitesse
    QLabel* m_launchDistance = nullptr;      // rayon
    QPushButton* m_distanceButton = nullptr; // choixrayon
    QLabel* m_stopwatch = nullptr;           // Label3
    Timer* m_timer = nullptr;                // Timer1
};

} // namespace soravel
