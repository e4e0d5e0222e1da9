#pragma once
// Free fall or satellisation (satellitechutelibre1): a projectile fired
// horizontally from the top of a 2000 km tower at the speed the scroll bar
// sets either falls back to the Earth or goes round it. Gravity can be
// switched off, and the force on the projectile drawn as an arrow that
// follows it or stays behind as marks. Any repaint or resize, "Effacer les
// trajectoires" and the return from the help window clear the paths and put
// the projectile back at the launch point; a flight goes on from there.

#include "gravitation/free_fall/model/free_fall_model.h"
#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace soravel {

class FormBuilder;
class FreeFallView;
class ScrollBar;
class Timer;

class FreeFallWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit FreeFallWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;

    // "FEU" / "STOP" (Command3).
    void fireOrStop();
    // "Tracer" (Command1) and "Effacer" (Command2) of the force arrow.
    void showArrow();
    void hideArrow();
    // "Avec gravitation" / "Sans gravitation" (Commandavecsans).
    void toggleGravity();
    // A tick of the flight (Timer1) and of the twinkling star (Timer2).
    void step();
    void twinkle();
    // The background again, the launch reset and the projectile at the launch point.
    void clearAndReset();

    const free_fall::FreeFallState& state() const { return m_state; }
    // The flight since its launch, one row per point drawn: t (s), the
    // position x, y (m, from the Earth's centre, y up), the distance to the
    // centre (m) and the speed (m/s, from the conservation of energy).
    DataTable dataTable() const { return DataTable({m_flightData}); }
    bool isFlying() const;

protected:
    // Closing: the flight ends and the scene goes back to its launch point.
    void afterHidden() override;
    // Lessons: gravity on or off and the force arrow shown, set with their
    // buttons; the speed bar while a flight holds it disabled.
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;

private:
    void buildSpeed(FormBuilder& b);
    void buildArrowAndGravity(FormBuilder& b);
    void buildMenus();
    void speedChanged(int value);
    // The launch speed in its box and in what the speed bar is heard as.
    void showSpeed();
    void launchReset();
    void stop();

    free_fall::FreeFallState m_state;
    long long m_pointsDrawn = 0; // since the launch
    DataSeries m_flightData{QStringLiteral("Projectile"), {{QStringLiteral("t"), QStringLiteral("s")},
                         {QStringLiteral("x"), QStringLiteral("m")},
                         {QStringLiteral("y"), QStringLiteral("m")},
                         {QStringLiteral("Distance"), QStringLiteral("m")},
                         {QStringLiteral("Vitesse"), QStringLiteral("m/s")}}};
    bool m_loaded = false;
    FreeFallView* m_view = nullptr;
    QLineEdit* m_speedBox = nullptr;        // Textvit
    ScrollBar* m_speedBar = nullptr;        // ascvit
    QPushButton* m_fireButton = nullptr;    // Command3
    QPushButton* m_arrowButton = nullptr;   // Command1
    QPushButton* m_eraseArrow = nullptr;    // Command2
    QPushButton* m_gravityButton = nullptr; // Commandavecsans
    QLabel* m_gravityLabel = nullptr;       // LabelG
    Timer* m_flight = nullptr;              // Timer1
    Timer* m_star = nullptr;                // Timer2
    WindowSlot m_help;
};

} // namespace soravel
