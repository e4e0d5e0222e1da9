/*
 * Puts the copy, export and plot entries into a figure's context menu and carries them out. The
 * constructor makes the two table entries; add() then stores the plan, makes the plot entry and
 * attaches the graph to the window, in that order. Copy and export call the table function afresh
 * each time, whereas the graph is given that same function and the plan when graph() first builds
 * it. openGraph() goes through graph(), so the menu and the lesson attachment share one graph.
 */
#include "shell/data/data_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "shell/data/graph_window.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/lessons/attached_windows.h"

namespace soravel {

namespace {
const QString kCopyDataCaption = QStringLiteral("Copier les données");
const QString kExportDataCaption = QStringLiteral("Exporter les données…");
const QString kExportDataTitle = QStringLiteral("Exporter les données");
const QString kPlotCaption = QStringLiteral("Tracer les données…");
// Two kinds of the same extension: the one chosen sets the separators. The
// French one first, the dialog's default.
const QString kFrenchCsv = QStringLiteral("CSV français, point-virgule et virgule décimale (*.csv)");
const QString kInternationalCsv = QStringLiteral("CSV international, virgule et point décimal (*.csv)");
const QString kDataNotSaved = QStringLiteral("Les données n'ont pas pu être enregistrées dans ce fichier.");
} // namespace

// The figure is the QObject parent, so this object and the actions it owns are deleted along with
// the figure.
DataActions::DataActions(FigureActions* figure, std::function<DataTable()> table)
    : QObject(figure), m_figure(figure), m_table(std::move(table))
{
    Surface* surface = figure->surface();
    const QString name = surface ? surface->objectName() : QString();
    m_copyData = new QAction(kCopyDataCaption, this);
    m_copyData->setObjectName(QStringLiteral("copierdonnees_") + name);
    connect(m_copyData, &QAction::triggered, this, &DataActions::copyData);
    m_exportData = new QAction(kExportDataCaption, this);
    m_exportData->setObjectName(QStringLiteral("exporterdonnees_") + name);
    connect(m_exportData, &QAction::triggered, this, &DataActions::exportData);
    if (QMenu* host = figure->host()) {
        // Both go in front of the same action, so the copy entry stays above the export one;
        // without a host menu the actions exist but are inserted nowhere.
        host->insertAction(figure->before(), m_copyData);
        host->insertAction(figure->before(), m_exportData);
    }
}

DataActions* DataActions::addTableOnly(FigureActions* figure, std::function<DataTable()> table)
{
    return new DataActions(figure, std::move(table));
}

DataActions* DataActions::add(FigureActions* figure, std::function<DataTable()> table, GraphPlan plan)
{
    auto* a = new DataActions(figure, std::move(table));
    a->m_plan = std::move(plan);
    const QString name = figure->surface() ? figure->surface()->objectName() : QString();
    a->m_plot = new QAction(kPlotCaption, a);
    a->m_plot->setObjectName(QStringLiteral("tracerdonnees_") + name);
    connect(a->m_plot, &QAction::triggered, a, &DataActions::openGraph);
    if (QMenu* host = figure->host())
        host->insertAction(figure->before(), a->m_plot);
    if (QWidget* w = a->window()) {
        // The callbacks may run after this object is gone; the guarded pointer then makes them
        // answer null. The first only looks for a graph, the second builds one when needed.
        QPointer<DataActions> self(a);
        attachLessonWindow(w, a->graphName(), [self]() -> QWidget* { return self ? self->existingGraph() : nullptr; },
                           [self]() -> QWidget* { return self ? self->graph() : nullptr; });
    }
    return a;
}

GraphWindow* DataActions::existingGraph() const { return m_graph; }

QString DataActions::graphName() const
{
    const Surface* s = m_figure->surface();
    // Without a surface there is no window either, and the name is just "Graphique__".
    return QStringLiteral("Graphique_") + (window() ? window()->objectName() : QString()) + QLatin1Char('_') +
           (s ? s->objectName() : QString());
}

QWidget* DataActions::window() const
{
    const Surface* s = m_figure->surface();
    return s ? s->window() : nullptr;
}

GraphWindow* DataActions::graph()
{
    if (!window())
        return nullptr;
    // m_graph is a QPointer: it turns null when the graph is destroyed, so the next call builds a
    // new one.
    if (m_graph)
        return m_graph;
    m_graph = new GraphWindow(graphName(), m_table, m_plan, window());
    m_graph->load();
    return m_graph;
}

GraphWindow* DataActions::openGraph()
{
    GraphWindow* g = graph();
    if (g)
        g->open();
    return g;
}

// Tab-separated with the decimal comma of the suite's French: a French
// spreadsheet pastes it as numbers, one per cell.
void DataActions::copyData()
{
    if (!m_table)
        return;
    // Read once, so that the note speaks of the same rows as the copied text.
    const DataTable table = m_table();
    QGuiApplication::clipboard()->setText(table.text(DataFormat::Clipboard));
    const QString note = table.note();
    if (!note.isEmpty())
        m_figure->report(note, kCopyDataCaption);
}

void DataActions::exportData()
{
    if (!m_table)
        return;
    QString chosen;
    const QString path = dialogs().savePathAndFilter(window(), kFrenchCsv + QStringLiteral(";;") + kInternationalCsv, &chosen);
    if (path.isEmpty())
        return; // cancelled, or a file not to be replaced
    // French unless the international kind was chosen (a dialog that cannot
    // tell keeps the default).
    const DataFormat format = chosen == kInternationalCsv ? DataFormat::InternationalCsv : DataFormat::FrenchCsv;
    // Read after the dialog has closed, so the file holds the rows as they stand then, not when
    // the entry was chosen.
    const DataTable table = m_table();
    if (!FigureActions::save(path, table.fileBytes(format))) {
        m_figure->report(kDataNotSaved, kExportDataTitle);
        return;
    }
    const QString note = table.note();
    if (!note.isEmpty())
        m_figure->report(note, kExportDataTitle);
}

} // namespace soravel
