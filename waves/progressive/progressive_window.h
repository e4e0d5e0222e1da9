#pragma once
// "Propagation d'une onde progressive le long d'une corde.": a string of marks
// shaken at its left end, the shape controls with their previews, the
// propagation speed, the far end, and the time record of two marked points.

#include <array>
#include <functional>
#include <vector>

#include "shell/activity_window.h"
#include "waves/progressive/model/progressive_wave.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace soravel {

class DraggableLabel;
class SceneLabel;
class ScrollBar;
class Surface;
class Timer;
struct SceneLine;
struct SceneShape;

class ProgressiveWaveWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit ProgressiveWaveWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;
    // One animation step (Timer1).
    void step();
    // The shape-selection step for shape k (1..4).
    void selectShape(int k);
    // "ARRETER": t = 0, caption "DEMARRER", timer off, then the string lay-out.
    void stopAnimation();
    // Marks at rest with the current settings, record cleared; t and the timer untouched.
    void layOutString();
    void openOptions();

    const waves::WaveParameters& parameters() const { return m_p; }
    double time() const { return m_temps; }
    int samples() const { return m_nbechantillons; }
    double spacing() const { return m_espacement; }
    double origin() const { return m_origine; }
    double scale() const { return m_echelle; }
    double restLine() const { return m_milieu; }

    Surface* stringView() const { return m_ecran; }
    Surface* record() const { return m_ecran2; }
    Surface* preview(int k) const { return m_preview[size_t(k)]; }
    SceneLine* mark(int i) const { return m_marks[size_t(i)]; }
    SceneLine* vibrator() const { return m_excitateur; }
    SceneShape* damper() const { return m_amortisseur; }
    SceneLabel* damperLetters() const { return m_amortisseurtext; }
    SceneLabel* redTag() const { return m_rouge; }
    SceneLabel* blueTag() const { return m_bleu; }
    SceneLabel* stringReadout() const { return m_curseurt; }
    SceneLabel* recordReadout() const { return m_curseur; }
    QCheckBox* shapeBox(int k) const { return m_check1[size_t(k)]; }
    QCheckBox* box(int n) const; // Check2..Check7
    ScrollBar* amplitudeBar(int k) const { return m_hscroll2[size_t(k)]; }
    ScrollBar* durationBar(int k) const { return m_hscroll3[size_t(k)]; }
    ScrollBar* speedBar() const { return m_hscroll1; }
    QLineEdit* amplitudeText(int k) const { return m_text1[size_t(k)]; }
    QLineEdit* durationText(int k) const { return m_text2[size_t(k)]; }
    QLineEdit* speedText() const { return m_vittext; }
    QLabel* timeBase() const { return m_label7; }
    QPushButton* startButton() const { return m_command1; }
    QPushButton* stopButton() const { return m_command2; }
    QPushButton* clearButton() const { return m_command3; }
    QAction* redEntry() const { return m_marqueRouge; }
    QAction* blueEntry() const { return m_marqueBleue; }
    QAction* optionsEntry() const { return m_carac; }
    Timer* timer() const { return m_timer; }
    SuiteWindow* optionsDialog() const;

protected:
    void paint() override;

private:
    void buildStringView();
    void buildShapeFrame();
    void buildRecord();
    void buildLowerFrames();
    void buildMenus();
    void drawGrid();
    void drawPreview(int k);
    void placeTag(SceneLabel* tag, int i);
    void colourMark(int i, const QColor& colour);
    void placeMarkAtRest(int i);
    // A marked point of the string: red (indicerouge) or blue (indicebleu).
    struct Marker {
        bool red;
        QAction* entry;     // "Marque rouge" / "Marque bleue"
        QCheckBox* box;     // "Rouge" / "Bleu": mark and record
        SceneLabel* tag;
        QColor colour;
        double traceCentre; // the trace's rest line on the record
    };
    int markerIndex(const Marker& marker) const;
    void setMarkerIndex(const Marker& marker, int index);
    void setMarked(const Marker& marker, bool on);
    void clearRecord();
    void dropTag(DraggableLabel* tag, QPointF pos);
    void followWithReadout(Surface* surface, SceneLabel* readout, std::function<QString(QPointF)> caption);

    waves::WaveParameters m_p;
    double m_temps = 0;
    double m_espacement = 0;
    double m_origine = 0;
    double m_fin = 0;
    double m_milieu = 0;
    double m_echelle = 0;
    double m_echelletemps = 0;
    double m_echelledeplacement = 0;
    int m_nbechantillons = 0;

    Surface* m_ecran = nullptr;
    Surface* m_ecran2 = nullptr;
    std::array<Surface*, 5> m_preview{};
    std::array<SceneLine*, 101> m_marks{};
    SceneLine* m_excitateur = nullptr;
    SceneShape* m_amortisseur = nullptr;
    SceneLabel* m_amortisseurtext = nullptr;
    SceneLabel* m_rouge = nullptr;
    SceneLabel* m_bleu = nullptr;
    SceneLabel* m_curseurt = nullptr;
    SceneLabel* m_curseur = nullptr;

    std::array<QCheckBox*, 5> m_check1{};
    std::array<ScrollBar*, 5> m_hscroll2{};
    std::array<ScrollBar*, 5> m_hscroll3{};
    std::array<QLineEdit*, 5> m_text1{};
    std::array<QLineEdit*, 5> m_text2{};
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_check3 = nullptr;
    QCheckBox* m_check4 = nullptr;
    QCheckBox* m_check5 = nullptr;
    QCheckBox* m_check6 = nullptr;
    QCheckBox* m_check7 = nullptr;
    ScrollBar* m_hscroll1 = nullptr;
    QLineEdit* m_vittext = nullptr;
    QLabel* m_label7 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command3 = nullptr;
    QAction* m_marqueRouge = nullptr;
    QAction* m_marqueBleue = nullptr;
    QAction* m_carac = nullptr;
    Timer* m_timer = nullptr;
    WindowSlot m_dialog;
    std::vector<QPointF> m_previewPoints;
    std::array<Marker, 2> m_markers{};
};

} // namespace soravel
