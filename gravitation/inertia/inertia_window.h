#pragma once
// " La découverte du principe d'inertie": a ball on a smooth table pulled by
// a rope whose direction and strength are set by dragging in the force
// square; the game is to pass over the five yellow marks as fast as possible.

#include <array>
#include <vector>

#include "gravitation/inertia/model/inertia_model.h"
#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace soravel {

class Frame;
class ScrollBar;
class Surface;
class Timer;
struct SceneLine;
struct SceneShape;

class InertiaWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit InertiaWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // The force square, in its pixels: a press, a drag with the left button, a release.
    void forcePressed(QPointF pos);
    void forceMoved(Qt::MouseButtons buttons, QPointF pos);
    void forceReleased();
    // The force square from the keyboard (it takes the focus with Tab): an
    // arrow moves the rope's end by kKeyPullNewtons (Shift: five times as
    // far) from where it stands, as a drag to that point would; Space, or
    // Escape while pulling, lets go as the mouse's release does, and so does
    // the focus leaving the square. Returns whether `key` was one of these.
    bool forceKey(int key, Qt::KeyboardModifiers modifiers);
    static constexpr double kKeyPullNewtons = 1;
    // "R.A.Z."
    void reset();
    // "Afficher la trajectoire" / "Supprimer la trajectoire" (Command1).
    void toggleTrail();
    // "Pause": the motion timer on or off.
    void pauseOrResume();
    // One tick of the motion (Timer1) and of the stopwatch display (Timer2).
    void step();
    void showStopwatch();
    // The table's paint: the trail again after a clear.
    void redrawTable();

    const inertia::InertiaState& state() const { return m_state; }
    // The motion since "R.A.Z.", tick by tick: t (s), the ball's centre x, y
    // (m, from the table's top-left corner, y down), its speed V (m/s) and
    // the rope's pull F (N).
    DataTable dataTable() const { return DataTable({m_motionData}); }
    // The scene objects, as drawn.
    const SceneShape* ball() const { return m_ball; }
    const SceneLine* rope() const { return m_rope; }
    const SceneLine* velocityLine() const { return m_velocity; }
    const SceneLine* forceLine() const { return m_forceLine; }
    const SceneShape* mark(int i) const { return m_marks[size_t(i)]; }

protected:
    void hideEvent(QHideEvent* event) override;
    // Lessons: whether the trail is drawn, set with its button (Command1).
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;
    // The force square's keys and focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildForceSquare();
    void buildPanel();
    void buildReadouts();
    void massChanged(int value);
    void showMarks(bool on);
    void placeBall();
    void placeVectors();
    void showForce();
    void drawTrail();

    inertia::InertiaState m_state;
    DataSeries m_motionData{QStringLiteral("Boule"), {{QStringLiteral("t"), QStringLiteral("s")},
                         {QStringLiteral("x"), QStringLiteral("m")},
                         {QStringLiteral("y"), QStringLiteral("m")},
                         {QStringLiteral("V"), QStringLiteral("m/s")},
                         {QStringLiteral("F"), QStringLiteral("N")}}};
    Surface* m_table = nullptr;        // espace
    Surface* m_forceSquare = nullptr;  // espaceforce
    SceneShape* m_ball = nullptr;      // boule
    SceneLine* m_rope = nullptr;       // corde
    SceneLine* m_velocity = nullptr;   // vvline
    SceneLine* m_forceLine = nullptr;  // force
    std::array<SceneShape*, inertia::kMarkCount> m_marks{}; // c(0) to c(4)
    QLabel* m_forceValue = nullptr;    // Labelforce2
    QLabel* m_speedValue = nullptr;    // Labelvitesse2
    QLabel* m_chronoValue = nullptr;   // labelchrono
    Frame* m_chronoFrame = nullptr;
    QLineEdit* m_massBox = nullptr;    // Textmasse
    ScrollBar* m_massBar = nullptr;    // VScrollmasse
    QCheckBox* m_marksBox = nullptr;
    QCheckBox* m_reflectionBox = nullptr;
    QPushButton* m_trailButton = nullptr; // Command1
    Timer* m_motion = nullptr;         // Timer1
    Timer* m_stopwatch = nullptr;      // Timer2
    WindowSlot m_help;
    // Read-outs last written, so a tick rewrites a label only when it changes.
    double m_shownSpeed = -1, m_shownForce = -1;
    std::vector<QPointF> m_trail;      // the trail in table pixels, reused every tick
};

} // namespace soravel
