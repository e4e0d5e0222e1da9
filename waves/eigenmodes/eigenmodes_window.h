#pragma once
// "Les modes propres d'une corde tendue": the first five standing modes of a
// string fixed at both ends, each on its screen with its amplitude scroll
// bar, their sum behind a mask, a cursor that picks one point of the string
// and an oscilloscope tracing that point's motion, and the spectrum bars.
// The animation runs from the opening (Timer1); the oscilloscope (Timer2)
// runs while its switch is on.

#include <QPointF>
#include <array>
#include <memory>

#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"
#include "waves/eigenmodes/model/eigenmodes_model.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace soravel {

class EigenmodesPlot;
class PictureControl;
class ScrollBar;
class SceneShape;
class ShapeControl;
class Surface;
class Timer;

class EigenmodesWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit EigenmodesWindow(const ActivityInfo& info, QWidget* parent = nullptr);
    ~EigenmodesWindow() override;

    void load() override;

    const eigenmodes::ModesState& state() const { return m_state; }
    EigenmodesPlot& plot() const { return *m_plot; }
    // The oscilloscope's trace since its sweep last started (the sweep's
    // time in s, the displacement at the cursor in cm), beside the spectrum
    // (each mode's number and amplitude in cm).
    DataTable dataTable() const;

    // Mouse press on screen n (1 to 6) at pixel abscissa x.
    void screenPressed(int n, double x);
    // A press on the form itself (none of its controls).
    void backgroundPressed();
    // The switch pictures: onoff(0) (red, off) and onoff(1) (green, on).
    void switchPressed(int index);
    // Menu "Option": the number of points along the string.
    void askMarks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Lessons (eigenmodes_lesson.cpp): the number of points typed in "Option",
    // the cursor, the oscilloscope's switch and whether its scale was set.
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;

private:
    void buildControls();
    void buildScreens();
    void buildModeColumn(int n);
    void buildOscilloscope();
    void buildSpectrum();
    void buildCharacteristics();
    void keepPressesFromBackground();

    void animationTick();
    void oscilloTick();
    void amplitudeChanged(int n);
    void placeBar(int n);
    void timeBaseChanged();
    void verticalScaleChanged();
    void sweepReset();
    void hideCursors();
    void pauseClicked();

    eigenmodes::ModesState m_state;
    std::array<Surface*, 6> m_screens{};                         // Ecran(1) to (6)
    std::array<SceneShape*, 6> m_cursors{};                      // curseur(1) to (6)
    std::array<ScrollBar*, eigenmodes::kNbModes> m_amplitudeBars{}; // amplitudescroll(1) to (5)
    std::array<QLineEdit*, eigenmodes::kNbModes> m_amplitudeTexts{}; // amplitudetext(1) to (5)
    std::array<ShapeControl*, eigenmodes::kNbModes> m_spectrumBars{}; // amplispectre(1) to (5)
    std::array<PictureControl*, 2> m_switch{};                   // onoff(0) red, onoff(1) green
    Surface* m_mask = nullptr;         // masque
    QCheckBox* m_sumBox = nullptr;     // Check1
    DataSeries m_trace{QStringLiteral("Oscilloscope"),
                       {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("y au curseur"), QStringLiteral("cm")}}};
    Surface* m_oscillo = nullptr;      // ecranoscillo
    ScrollBar* m_verticalScale = nullptr; // échelleverticaleosciloscroll
    ScrollBar* m_timeBase = nullptr;   // basetempsscroll
    QLineEdit* m_timeBaseText = nullptr; // basetempstext
    QPushButton* m_pause = nullptr;    // Command1
    Timer* m_animation = nullptr;      // Timer1
    Timer* m_oscilloTimer = nullptr;   // Timer2
    std::unique_ptr<EigenmodesPlot> m_plot;
    WindowSlot m_help; // "Aide"
};

} // namespace soravel
