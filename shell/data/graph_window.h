#pragma once
// "Graphique": an activity's measured series plotted as it runs. The pupil
// chooses the abscissa and up to three ordinates among the table's columns;
// the axes are graduated at round steps from the data, named with their
// units; a drag zooms (Shift + drag chooses the points fitted), the keys too
// (+, −, arrows, Origine for the whole), "Tout afficher" shows the whole
// again. A model is fitted by least squares to the points shown (or the range
// chosen) of the first ordinate: its equation with the parameters, their
// units and standard uncertainties, and R², in French numbers. Where a law
// is found across runs, "Ajouter la mesure" keeps one row per run in a
// table of runs, plotted and fitted the same way.
//
// It follows the activity at its own pace: a poll every 100 ms while shown
// reads only the rows added since the last one, and draws only the new
// points unless the axes or the fit must change.

#include <QPointer>
#include <array>
#include <optional>

#include "shell/data/graph_feed.h"
#include "shell/data/graph_plan.h"
#include "shell/data/graph_plot.h"
#include "shell/data/graph_runs.h"
#include "shell/fitting/fit.h"
#include "shell/windows/suite_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace soravel {

class Surface;
struct SceneShape;
class Timer;

class GraphWindow : public SuiteWindow {
    Q_OBJECT
public:
    // Poll interval while shown, in milliseconds.
    static constexpr int kPollMs = 100;
    // A model shown is fitted again at most every this many polls that
    // bring rows (once a second), and once they stop.
    static constexpr int kFitEveryPolls = 10;

    GraphWindow(const QString& objectName, std::function<DataTable()> table, GraphPlan plan, QWidget* parent);

    // Shown over the activity, which stays usable (its run goes on).
    void open();

    // One poll of the source (Timer1): the new rows plotted.
    void poll();
    // The data's whole extent again ("Tout afficher").
    void showWhole();
    // Zooms around the area's middle by `factor` (2: twice closer) and moves
    // the view by fractions of its width and height.
    void zoom(double factor);
    void pan(double fx, double fy);
    // "Ajouter la mesure": one row of the table of runs from the window.
    void addRun();

    const GraphFeed& feed() const { return m_feed; }
    const GraphPlot& plot() const { return m_plot; }
    const fitting::Fit& currentFit() const { return m_fit; }
    bool fitShown() const { return m_fitShown; }
    const GraphRuns* runs() const { return m_runs ? &*m_runs : nullptr; }
    Surface* surface() const { return m_surface; }
    // The table shown (the activity's or the runs'), for its export.
    DataTable shownTable() const;
    // What the surface is heard as: "Graphique : 12 points, abscisse t (s) de 0 à 10, ordonnée N de 0 à 100".
    QString heardSummary() const;
    // What F1 says: what the graph shows, the model fitted, the keys.
    QString summary() const override;

protected:
    void paint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    // The source chosen: the activity's table or the table of runs.
    void chooseSource(int index);
    void fillColumns(const QString& abscissa, const QStringList& ordinates);
    void columnsChosen();
    void settingsChanged();
    void refit();
    void redraw();
    void showTexts();
    GraphScene scene() const;
    // The axes: the chosen window where its boxes hold one, else the data's whole extent.
    std::pair<GraphAxis, GraphAxis> axes() const;
    void setWindowBoxes(double x1, double x2, double y1, double y2);
    void pressed(Qt::MouseButtons buttons, QPointF pos);
    void moved(Qt::MouseButtons buttons, QPointF pos);
    void released(Qt::MouseButton button, QPointF pos);

    std::function<DataTable()> m_table;
    GraphPlan m_plan;
    std::optional<GraphRuns> m_runs;
    GraphFeed m_feed;
    Surface* m_surface = nullptr;   // Graphe
    GraphPlot m_plot;
    fitting::Fit m_fit{};
    bool m_fitShown = false;
    int m_staleFitPolls = 0; // polls that brought rows since the last fit
    Timer* m_pollTimer = nullptr;   // Timer1
    QComboBox* m_source = nullptr;  // Source
    QComboBox* m_abscissa = nullptr; // Abscisse
    std::vector<QComboBox*> m_ordinates; // Ordonnee1..3
    QComboBox* m_model = nullptr;   // Modele
    QLineEdit* m_fitFrom = nullptr; // DebutAjustement
    QLineEdit* m_fitTo = nullptr;   // FinAjustement
    QCheckBox* m_residuals = nullptr; // Residus
    QCheckBox* m_rangeMode = nullptr; // ChoixDomaine: the next drag chooses the points fitted
    QLabel* m_equation = nullptr;   // Equation
    QLabel* m_r2 = nullptr;         // R2
    QLabel* m_count = nullptr;      // NombrePoints
    std::array<QLineEdit*, 4> m_window{}; // XMin, XMax, YMin, YMax
    QPushButton* m_whole = nullptr; // ToutAfficher
    QPushButton* m_addRun = nullptr; // AjouterMesure
    QPushButton* m_clearRuns = nullptr; // EffacerEssais
    QLabel* m_runList = nullptr;    // Essais
    SceneShape* m_band = nullptr;   // the rectangle a drag draws
    std::optional<QPointF> m_dragFrom;
    bool m_dragRange = false;
    bool m_filling = false; // lists being filled: their changes are not the pupil's
};

} // namespace soravel
