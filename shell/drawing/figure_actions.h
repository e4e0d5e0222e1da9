#pragma once
// "Copier la figure" and "Exporter la figure…" for one surface: the figure on
// the clipboard as an image, or saved as PNG (at a chosen width) or SVG. A
// window adds them in one line, to one of its menus:
//     FigureActions::addToMenu(m_view->table(), quitMenu(), quitAction());
// or, when it has no menu they would fit in, to a context menu of the surface:
//     FigureActions::addContextMenu(m_curveSurface);
// Neither changes what the window already does with its menus or the mouse.
// A window whose model measures something adds its data entries after them
// (shell/data/data_actions.h).

#include <QObject>
#include <QAction>
#include <QMenu>
#include <QPointer>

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

    QAction* copyAction() const { return m_copy; }
    QAction* exportAction() const { return m_export; }
    Surface* surface() const { return m_surface; }
    // Where the entries were put, for others to follow them: the menu, and
    // the entry they stand before (null: at the menu's end).
    QMenu* host() const { return m_host; }
    QAction* before() const { return m_before; }
    // The context menu, when the entries are in one.
    QMenu* contextMenu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Object names: "copierfigure_Tableau", "exporterfigure_Tableau", "menufigure_Tableau".
    static QString copyName(const Surface* surface);
    static QString exportName(const Surface* surface);

    void copy();
    void exportFigure();

public:
    // Written whole or not at all: a failed export never leaves half a file,
    // nor spoils a file it was to replace.
    static bool save(const QString& path, const QByteArray& bytes);
    // A box over the figure's window, without the repaint a window's own
    // boxes fire when they close (the data entries say theirs through it too).
    void report(const QString& text, const QString& title);

private:
    FigureActions(Surface* surface, QObject* parent);

    QPointer<Surface> m_surface;
    QAction* m_copy = nullptr;
    QAction* m_export = nullptr;
    QMenu* m_menu = nullptr;
    QPointer<QMenu> m_host;
    QPointer<QAction> m_before;
};

} // namespace soravel
