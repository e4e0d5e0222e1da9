#pragma once
// "Modèle d'une transformation chimique": the initial numbers of A, B, C and D
// set with scroll bars, the reaction's parameters with "-" and "+", and a
// simulation replayed one step per tick on the level bars, the curves and the
// particle picture. The window wires its parts (the bars, the parameter rows,
// the curves, the particles) and runs the simulation.

#include "matter/reaction/model/reaction_model.h"
#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"

class QPushButton;

namespace soravel {

class CurvePlot;
class FormBuilder;
class LevelBars;
class ParameterRows;
class ParticleView;
class Timer;

class ReactionWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit ReactionWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // "SIMULATION ", "PAUSE"/"REDEMARRER", "ARRETER", "EFFACER".
    void simulate();
    void pauseOrResume();
    void stopSimulation();
    void clearCurves();
    // One step of the simulation (Timer).
    void step();
    // A curve box's click: every stored simulation replotted for the checked species.
    void replotCurves();

    const reaction::ReactionState& state() const { return m_state; }
    // One series per stored simulation, the steps its curves show so far:
    // the step and the numbers of A, B, C and D.
    DataTable dataTable() const;
    const CurvePlot& curves() const { return *m_plot; }
    const LevelBars& bars() const { return *m_bars; }

protected:
    // Lessons: the parameters set with "-" and "+" (pressed again to apply
    // them); the scroll bars and the elimination box while a simulation
    // holds them disabled.
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;

private:
    void buildButtons(FormBuilder& b);
    void buildDecoration(FormBuilder& b);
    void buildMenus();
    // A level scroll bar changed.
    void levelChanged(int k, int value);
    // The four current bars from the initial numbers.
    void showInitialLevels();
    // Setting up (scroll bars and parameters usable) or running.
    void setRunning(bool running);

    reaction::ReactionState m_state;
    LevelBars* m_bars = nullptr;
    ParameterRows* m_rows = nullptr;
    CurvePlot* m_plot = nullptr;
    ParticleView* m_particles = nullptr;
    QPushButton* m_simulateButton = nullptr; // simuboutton
    QPushButton* m_pauseButton = nullptr;    // pausebouton
    QPushButton* m_stopButton = nullptr;     // arreterbouton
    QPushButton* m_clearButton = nullptr;    // effacerbouton
    Timer* m_timer = nullptr;                // Timer
    WindowSlot m_help; // "Aide"
};

} // namespace soravel
