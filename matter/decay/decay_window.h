#pragma once
// "DESINTEGRATION DES NOYAUX": the nuclei scattered as red dots turn green as
// they decay, while the curve of the nuclei left is plotted in real time.

#include <array>
#include <vector>

#include "matter/decay/model/decay_model.h"
#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"
#include "shell/windows/activity_window.h"

class QLineEdit;
class QPushButton;

namespace soravel {

class SceneLabel;
class Surface;
class Timer;

class DecayWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit DecayWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // "VALIDATION" (Command2).
    void validate();
    // "démarrer" / "stop" (Command1).
    void startOrStop();
    // One step of the observation (Timer1).
    void step();
    // Labels, axes, ticks, grid and dots: the paint of the nuclei surface.
    void fullRedraw();

    const decay::DecayState& state() const { return m_state; }
    // The run so far as the curve plots it: t (s), N and the law N0·2^(-t/T).
    DataTable dataTable() const { return DataTable({m_record}); }
    // Which columns its graph plots together, and its table of runs.
    GraphPlan graphPlan() const;
    bool isRunning() const;

protected:
    // Lessons: the three boxes are controls; the state says whether the
    // values they show were validated, and applying it presses "VALIDATION".
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;

private:
    void buildControls();
    void buildAxisLabels();
    void stopRun();
    void showCount();

    decay::DecayState m_state;
    QLineEdit* m_durationBox = nullptr;    // Text1, dureeobservation
    QLineEdit* m_halfLifeBox = nullptr;    // Text2, demivie
    QLineEdit* m_countBox = nullptr;       // Text3, nombreinitial
    QLineEdit* m_remainingBox = nullptr;   // Text4, N (read-only)
    QPushButton* m_startButton = nullptr;  // Command1
    QPushButton* m_validationButton = nullptr; // Command2
    Surface* m_nucleiSurface = nullptr;    // Picture1
    Surface* m_curveSurface = nullptr;     // Picture2
    SceneLabel* m_ordonnee = nullptr;
    SceneLabel* m_abscisse = nullptr;
    std::array<SceneLabel*, 11> m_timeTicks{};   // etiquettex
    std::array<SceneLabel*, 11> m_countTicks{};  // etiquettey
    Timer* m_stepTimer = nullptr;          // Timer1
    // Reused every tick and redraw, so a run allocates nothing.
    std::vector<std::uint32_t> m_decayed;
    std::vector<QPointF> m_dots;
    DataSeries m_record{QStringLiteral("Désintégration"),
                        {{QStringLiteral("t"), QStringLiteral("s")},
                         {QStringLiteral("N")},
                         {QStringLiteral("N0·2^(-t/T)")},
                         // The decays between t and the next row: counts
                         // independent from row to row (unlike N, which
                         // carries every earlier step's luck), the series
                         // whose fitted half-life has an honest uncertainty.
                         {QStringLiteral("ΔN")}}};
};

} // namespace soravel
