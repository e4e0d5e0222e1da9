#pragma once
// The optical bench window "Bancoptique1": the surface `Tableau` (BenchView)
// above a control panel in four frames (BenchPanel). The window owns the
// state, the menus and the scheme files, and wires the panel, the view and the
// editing (BenchEditing) together. Every change ends with the full refresh,
// which recomputes the image chain and redraws the whole bench.

#include "optics/bench/model/bench_model.h"
#include "optics/bench/model/scheme_file.h"
#include "shell/data/data_table.h"
#include "shell/windows/activity_window.h"

namespace soravel {

class BenchEditing;
class BenchPanel;
class BenchView;

class BenchWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit BenchWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;
    // "Nouveau": the reset step, then the full refresh.
    void resetBench();
    // "VALIDATION": reads every enabled text box, then the full refresh.
    void validate();
    // After each drag-over event: chain, letters, figure and texts, nothing hidden or shown.
    void dragRefresh();
    // "Ouvrir" / "Enregistrer".
    void openScheme();
    void saveScheme();
    optics::Scheme currentScheme() const;
    void applyScheme(const optics::Scheme& scheme);
    // What a scheme sets, at the state's own precision (a lesson keeps doubles,
    // a scheme file singles): the boxes in record order, then the values.
    struct Settings {
        std::array<bool, 28> boxes{};
        std::array<double, 17> singles{};
        int etape = 0;
        bool traceautomatique = true, departobjet = true, sensrayons = true, couleurunique = false;
    };
    Settings currentSettings() const;
    void applySettings(const Settings& settings);
    // The one operation every change ends with.
    void fullRefresh();

    const optics::BenchState& state() const { return m_state; }
    // The bench as the image chain has it: each element switched on, along
    // the axis (kind, position and f' in m), beside the object and each image
    // it gives (position and algebraic size in m, magnification from the object).
    DataTable dataTable() const;
    optics::BenchState& mutableState() { return m_state; }

protected:
    std::vector<LessonEntry> lessonState() const override;
    QString checkLessonState(const std::vector<LessonEntry>& state) const override;
    void applyLessonState(const std::vector<LessonEntry>& state) override;

private:
    void buildMenus();
    // The controls a lesson keeps in the bench's state, not as controls.
    void keepScheme();

    optics::BenchState m_state;
    BenchView* m_view = nullptr;
    BenchPanel* m_panel = nullptr;
    BenchEditing* m_editing = nullptr;

    // The "Options" entries, marked from the state at every refresh.
    QAction* m_autoTracing = nullptr;    // "tracauto"
    QAction* m_raysFromObject = nullptr; // "Fairedemarrer"
    QAction* m_showDirection = nullptr;  // "affich"
    QAction* m_singleColour = nullptr;   // "coul"
    QAction* m_centredObject = nullptr;  // "Objetcentre"
    WindowSlot m_help; // "Aide"
};

} // namespace soravel
