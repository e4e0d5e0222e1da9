#pragma once
// "DESINTEGRATION DES NOYAUX": the nuclei scattered as red dots turn green as
// they decay, while the curve of the nuclei left is plotted in real time.

#include <array>
#include <vector>

#include "matter/decay/model/decay_model.h"
#include "shell/activity_window.h"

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
    QLineEdit* textBox(int n) const { return m_text[size_t(n - 1)]; } // Text1 to Text4
    QPushButton* validationButton() const { return m_command2; }
    QPushButton* startButton() const { return m_command1; }
    Surface* nucleiSurface() const { return m_picture1; }
    Surface* curveSurface() const { return m_picture2; }
    Timer* timer() const { return m_timer; }
    SceneLabel* tickLabelX(int i) const { return m_etiquettex[size_t(i)]; }
    SceneLabel* tickLabelY(int i) const { return m_etiquettey[size_t(i)]; }
    bool isRunning() const;

private:
    void buildControls();
    void stopRun();
    void showCount();

    decay::DecayState m_state;
    std::array<QLineEdit*, 4> m_text{};
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    Surface* m_picture1 = nullptr;
    Surface* m_picture2 = nullptr;
    SceneLabel* m_ordonnee = nullptr;
    SceneLabel* m_abscisse = nullptr;
    std::array<SceneLabel*, 11> m_etiquettex{};
    std::array<SceneLabel*, 11> m_etiquettey{};
    Timer* m_timer = nullptr;
    // Reused every tick and redraw, so a run allocates nothing.
    std::vector<std::uint32_t> m_decayed;
    std::vector<QPointF> m_dots;
};

} // namespace soravel
