#pragma once
// "Copier la figure" and "Exporter la figure…" for one surface: the figure on
// the clipboard as an image, or saved as PNG (at a chosen width) or SVG. A
// window adds them in one line, to one of its menus:
//     FigureActions::addToMenu(m_view->table(), quitMenu(), quitAction());
// or, when it has no menu they would fit in, to a context menu of the surface:
//     FigureActions::addContextMenu(m_curveSurface);
// Neither changes what the window already does with its menus or the mouse.
// A window whose model measures something adds "Copier les données" and
// "Exporter les données…" beside them, the table read from the model at each use:
//     FigureActions::addContextMenu(m_curveSurface)->addData([this] { return dataTable(); });

#include <QObject>
#include <QPointer>
#include <functional>

#include "shell/drawing/data_table.h"

class QAction;
class QMenu;

namespace soravel {

class Surface;

class FigureActions : public QObject {
    Q_OBJECT
public:
    // The image's width bounds, in pixels (6000 px: 50 cm at 300 dpi).
    static constexpr int kMinWidth = 100;
    static constexpr int kMaxWidth = 6000;

    // Both entries in `menu`, before `before` (at its end when null).
    static FigureActions* addToMenu(Surface* surface, QMenu* menu, QAction* before = nullptr);
    // Both entries in a context menu of the surface, opened when the right
    // button is released over it: the press and the release still reach the
    // surface first, so whatever they did before they still do.
    static FigureActions* addContextMenu(Surface* surface);

    // "Copier les données" and "Exporter les données…" after the figure's
    // entries; `table` gives the series as they stand when an entry is chosen.
    FigureActions* addData(std::function<DataTable()> table);

    QAction* copyAction() const { return m_copy; }
    QAction* exportAction() const { return m_export; }
    QAction* copyDataAction() const { return m_copyData; }
    QAction* exportDataAction() const { return m_exportData; }
    // The context menu, when the entries are in one.
    QMenu* contextMenu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Object names: "copierfigure_Tableau", "exporterfigure_Tableau", "menufigure_Tableau".
    static QString copyName(const Surface* surface);
    static QString exportName(const Surface* surface);

    void copy();
    void exportFigure();
    void copyData();
    void exportData();

private:
    FigureActions(Surface* surface, QObject* parent);
    void report(const QString& text, const QString& title);
    bool save(const QString& path, const QByteArray& bytes);

    QPointer<Surface> m_surface;
    QAction* m_copy = nullptr;
    QAction* m_export = nullptr;
    QMenu* m_menu = nullptr;
    // Where the entries were put, for the data entries to follow them.
    QPointer<QMenu> m_host;
    QPointer<QAction> m_before;
    std::function<DataTable()> m_table;
    QAction* m_copyData = nullptr;
    QAction* m_exportData = nullptr;
};

} // namespace soravel
