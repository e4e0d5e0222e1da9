#pragma once
// A figure's data entries, after its "Copier la figure" and "Exporter la
// figure…": "Copier les données" and "Exporter les données…" (the table read
// from the window at each use) and "Tracer les données…", which opens the
// window's graph ("Graphique"). A window adds them in one line:
//     DataActions::add(FigureActions::addContextMenu(m_curveSurface), [this] { return dataTable(); }, graphPlan());
// One graph per figure menu, made at its first opening.
// The graph is attached to the window for its lessons (shell/lessons/attached_windows.h).

#include <QObject>
#include <QPointer>
#include <functional>

#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"

class QAction;

namespace soravel {

class FigureActions;
class GraphWindow;
class SuiteWindow;

class DataActions : public QObject {
    Q_OBJECT
public:
    static DataActions* add(FigureActions* figure, std::function<DataTable()> table, GraphPlan plan = {});
    // The two table entries alone (the graph's own menu).
    static DataActions* addTableOnly(FigureActions* figure, std::function<DataTable()> table);

    QAction* copyDataAction() const { return m_copyData; }
    QAction* exportDataAction() const { return m_exportData; }
    // "Tracer les données…"; null for the table entries alone.
    QAction* plotAction() const { return m_plot; }

    // The window's graph, made (loaded, not shown) when it does not exist yet.
    GraphWindow* graph();
    // "Tracer les données…": the graph, shown over the window.
    GraphWindow* openGraph();
    // The graph when it exists.
    GraphWindow* existingGraph() const;
    // Its object name: "Graphique_", the window's and the surface's
    // ("Graphique_désintégration_Picture2").
    QString graphName() const;

private:
    DataActions(FigureActions* figure, std::function<DataTable()> table);
    void copyData();
    void exportData();
    // The window the figure stands in.
    QWidget* window() const;

    FigureActions* m_figure;
    std::function<DataTable()> m_table;
    GraphPlan m_plan;
    QAction* m_copyData = nullptr;
    QAction* m_exportData = nullptr;
    QAction* m_plot = nullptr;
    QPointer<GraphWindow> m_graph;
};

} // namespace soravel
