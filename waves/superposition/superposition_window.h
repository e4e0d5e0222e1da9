#pragma once
// "Superposition de deux ondes": a 5 m string between two vibrators, each
// switched on and off on its own, both emitting the same wave (vibrator 2 in
// phase or in opposition); the string shows the sum of the two attenuated
// waves. Opened by the progressive wave; "&Quitter" only hides it, and a
// running superposition goes on ticking while it is hidden.

#include <array>

#include "shell/data/data_table.h"
#include "shell/windows/suite_window.h"
#include "waves/superposition/model/superposition.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace soravel {

class FormBuilder;
class Slider;
class SuperpositionView;
class Timer;

class SuperpositionWindow : public SuiteWindow {
    Q_OBJECT
public:
    explicit SuperpositionWindow(QWidget* parent = nullptr);

    void load() override;
    // One animation step (Timer1).
    void step();
    // "R.A.Z.": timer off, t = 0, the string at rest, both vibrators off.
    void reset();

    // The state, for the window's readers and tests.
    const waves::SuperpositionParameters& parameters() const { return m_p; }
    const waves::Attenuation& attenuation() const { return m_e; }
    float time() const { return m_temps; }
    double origin() const { return m_origine; }
    double scale() const { return m_echelle; }
    double restLine() const { return m_milieu; }
    double spacing() const { return m_espacement; }
    int thickness() const { return m_epaisseur; }
    const SuperpositionView& view() const { return *m_view; }
    QAction* quitAction() const { return m_quit; }
    // The string as shown, mark by mark: x (m) and the displacements (m) of
    // each wave and of their sum.
    DataTable dataTable() const { return DataTable({m_stringData}); }

private:
    // The control rows (superposition_controls.cpp).
    void buildButtons(FormBuilder& b);
    void buildSettings(FormBuilder& b);
    void buildPairs(FormBuilder& b);
    void buildSpeedAndConstants(FormBuilder& b);
    Slider* addSlider(FormBuilder& b, const QString& name, const QString& caption, const QRectF& twips,
                      int min, int max, int tickEvery, int labelIndex, bool endsAbove);

    void pressVibrator(int k);
    void startBoth();
    void pause();
    void placeAtRest();
    void setShape(int forme);
    void showPeriod();
    void showAmplitude();
    void setMarks(int n);
    void setThickness(int h);

    waves::SuperpositionParameters m_p;
    waves::Attenuation m_e;
    float m_temps = 0;          // t, s, single precision
    double m_espacement = 0;    // dx, m
    double m_origine = 0;       // x0, px
    double m_fin = 0;           // x_end, px
    double m_milieu = 0;        // yc, px
    double m_echelle = 0;       // s, px per metre
    int m_epaisseur = 2;        // h, px

    SuperpositionView* m_view = nullptr;
    std::array<QPushButton*, 2> m_vibratorButtons{}; // Command1, Command2
    QPushButton* m_pauseButton = nullptr;            // Command3
    QPushButton* m_resetButton = nullptr;            // Command4
    QPushButton* m_bothButton = nullptr;             // Command5
    QLabel* m_periodLabel = nullptr;                 // Label1
    QLineEdit* m_periodText = nullptr;               // Textper
    QLineEdit* m_amplitudeText = nullptr;            // Textamp
    Slider* m_speedSlider = nullptr;                 // Slider1
    Slider* m_periodSlider = nullptr;                // Sliderpériode
    Slider* m_amplitudeSlider = nullptr;             // Slideramplitude
    Slider* m_dampingSlider = nullptr;               // Slideramortissement
    Slider* m_marksSlider = nullptr;                 // Slidermarque
    Slider* m_thicknessSlider = nullptr;             // Sliderépaisseur
    QCheckBox* m_transverseBox = nullptr;            // Check2
    QCheckBox* m_longitudinalBox = nullptr;          // Check1
    QCheckBox* m_inPhaseBox = nullptr;               // Check3
    QCheckBox* m_oppositionBox = nullptr;            // Check4
    QCheckBox* m_sineBox = nullptr;                  // Check5
    QCheckBox* m_bellBox = nullptr;                  // Check6
    QAction* m_quit = nullptr;                       // Quitte
    Timer* m_timer = nullptr;                        // Timer1
    DataSeries m_stringData{QStringLiteral("Corde"),
                            {{QStringLiteral("x"), QStringLiteral("m")},
                             {QStringLiteral("y1"), QStringLiteral("m")},
                             {QStringLiteral("y2"), QStringLiteral("m")},
                             {QStringLiteral("y1 + y2"), QStringLiteral("m")}}};
};

} // namespace soravel
