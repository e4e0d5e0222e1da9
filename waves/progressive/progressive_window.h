#pragma once
// "Propagation d'une onde progressive le long d'une corde.": a string of marks
// shaken at its left end, the shape controls with their previews, the
// propagation speed, the far end, and the time record of two marked points.
// The window wires its parts (the string view, the shape controls, the
// record) and runs the wave. From the keyboard, Tab reaches a shown tag and
// the Left and Right arrows move it to the neighbouring mark as a drop there
// would (a drop refused there is passed over, as a drag passes over it).

#include <array>

#include "shell/windows/activity_window.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/model/progressive_wave.h"
#include "shell/data/data_table.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace soravel {

class DraggableLabel;
class FormBuilder;
class SceneLabel;
class ScrollBar;
class ShapeControls;
class StringView;
class Timer;
class WaveRecord;

class ProgressiveWaveWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit ProgressiveWaveWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;
    // One animation step (Timer1).
    void step();
    // Marks at rest with the current settings, record cleared; t and the timer untouched.
    void layOutString();
    // "Caractéristiques de la corde": the string's options dialog, over this window.
    void openOptions();
    SuiteWindow* optionsDialog() const;
    // "Superposition de deux ondes" (made at its first opening).
    SuiteWindow* superpositionWindow() const;

    // The wave's state.
    const waves::WaveParameters& parameters() const { return m_p; }
    double time() const { return m_temps; }
    int samples() const;
    double spacing() const { return m_espacement; }
    double origin() const { return m_origine; }
    double scale() const { return m_echelle; }
    double restLine() const { return m_milieu; }
    // The string's scene objects (they have no object name).
    const StringView& stringView() const { return *m_view; }
    // The record's samples since it was last blank: t (s) and the
    // displacement of each recorded mark (m). The string as shown: each
    // mark's x and y (m), from the vibrator and from the rest line.
    DataTable recordTable() const { return DataTable({m_recordData}); }
    DataTable stringTable() const { return DataTable({m_stringData}); }

protected:
    void paint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Lessons (progressive_lesson.cpp): the dialog's values, the marks' places
    // and the shape chosen; the superposition window's controls.
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;
    std::vector<SuiteWindow*> lessonWindows() const override;
    SuiteWindow* makeLessonWindow(const QString& name) override;

private:
    // What lessons need from the window's making (progressive_lesson.cpp).
    void prepareLessons();
    void buildButtons(FormBuilder& b);
    void buildLowerFrames(FormBuilder& b);
    void buildMenus();
    void connectMarkers();
    void setStartCaption(const QString& caption);
    // "ARRETER": t = 0, caption "DEMARRER", timer off, then the string lay-out.
    void stopAnimation();
    void placeMarkAtRest(int i);
    void setDamped(bool on);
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
    void placeTag(const Marker& marker, int i);
    void nameTag(const Marker& marker, int i);
    // A tag let go at pos (the view's units): false when the drop is refused
    // and the tag stays where it was.
    bool dropTag(DraggableLabel* tag, QPointF pos);
    // The arrow keys' step: the tag dropped on the nearest mark `step` way
    // (-1 or 1) that takes it, at its own height.
    void stepTag(const Marker& marker, int step);
    const Marker* markerOf(const QObject* tag) const;

    waves::WaveParameters m_p;
    double m_temps = 0;
    double m_espacement = 0;
    double m_origine = 0;
    double m_fin = 0;
    double m_milieu = 0;
    double m_echelle = 0;
    double m_echelledeplacement = 0;

    StringView* m_view = nullptr;             // Ecran
    ShapeControls* m_shapes = nullptr;        // Frame1
    WaveRecord* m_record = nullptr;           // Frame3, Ecran2
    DataSeries m_recordData{QStringLiteral("Enregistrement"),
                            {{QStringLiteral("t"), QStringLiteral("s")},
                             {QStringLiteral("y repère rouge"), QStringLiteral("m")},
                             {QStringLiteral("y repère bleu"), QStringLiteral("m")}}};
    DataSeries m_stringData{QStringLiteral("Corde"),
                            {{QStringLiteral("x"), QStringLiteral("m")}, {QStringLiteral("y"), QStringLiteral("m")}}};
    QPushButton* m_startButton = nullptr;     // Command1
    QPushButton* m_stopButton = nullptr;      // Command2
    ScrollBar* m_speedBar = nullptr;          // HScroll1
    QLineEdit* m_speedText = nullptr;         // vittext
    QCheckBox* m_dampedBox = nullptr;         // Check6
    QCheckBox* m_fixedEndBox = nullptr;       // Check7
    QAction* m_redEntry = nullptr;            // marqueroug
    QAction* m_blueEntry = nullptr;           // marquebleu
    QAction* m_optionsEntry = nullptr;        // carac
    Timer* m_timer = nullptr;                 // Timer1
    WindowSlot m_options;
    WindowSlot m_superposition;
    WindowSlot m_help; // "Aide"
    std::array<Marker, 2> m_markers{};
    waves::StringSettings m_sharedAtMaking; // the shared settings found before the load step
};

} // namespace soravel
