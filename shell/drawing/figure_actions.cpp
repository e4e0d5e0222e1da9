#include "shell/drawing/figure_actions.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <cmath>

#include "shell/core/number_text.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/figure_renderer.h"
#include "shell/drawing/surface.h"

namespace soravel {

namespace {
const QString kCopyCaption = QStringLiteral("Copier la figure");
const QString kExportCaption = QStringLiteral("Exporter la figure…");
const QString kExportTitle = QStringLiteral("Exporter la figure");
const QString kFilter = QStringLiteral("Image PNG (*.png);;Dessin vectoriel SVG (*.svg)");
const QString kWidthPrompt = QStringLiteral("Largeur de l'image en pixels :");
const QString kBadWidth = QStringLiteral("Largeur incorrecte. Choisissez un nombre entier de pixels compris entre %1 et %2.")
                              .arg(FigureActions::kMinWidth)
                              .arg(FigureActions::kMaxWidth);
const QString kNotSaved = QStringLiteral("La figure n'a pas pu être enregistrée dans ce fichier.");
const QString kNotCopied = QStringLiteral("La figure n'a pas pu être copiée : elle est trop grande.");

enum class Format { Png, Svg };

// The format from the file's extension (the dialog gives the chosen kind's to
// a name typed without one); without one still, from the filter entry chosen
// (PNG when the dialog cannot tell).
Format formatOf(QString& path, const QString& chosenFilter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("png"))
        return Format::Png;
    const bool svg = chosenFilter.contains(QLatin1String("*.svg"));
    path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    return svg ? Format::Svg : Format::Png;
}

// The typed width, or 0 when it is not a whole number of pixels within bounds.
int widthOf(const QString& typed)
{
    const NumberReading r = numberReading(typed.toStdString());
    const double v = r.valueOrLimit();
    if (!r.fits || v != std::floor(v) || v < FigureActions::kMinWidth || v > FigureActions::kMaxWidth)
        return 0;
    return int(v);
}
} // namespace

FigureActions::FigureActions(Surface* surface, QObject* parent) : QObject(parent), m_surface(surface)
{
    m_copy = new QAction(kCopyCaption, this);
    m_copy->setObjectName(copyName(surface));
    connect(m_copy, &QAction::triggered, this, &FigureActions::copy);
    m_export = new QAction(kExportCaption, this);
    m_export->setObjectName(exportName(surface));
    connect(m_export, &QAction::triggered, this, &FigureActions::exportFigure);
}

QString FigureActions::copyName(const Surface* surface)
{
    return QStringLiteral("copierfigure_") + surface->objectName();
}

QString FigureActions::exportName(const Surface* surface)
{
    return QStringLiteral("exporterfigure_") + surface->objectName();
}

FigureActions* FigureActions::addToMenu(Surface* surface, QMenu* menu, QAction* before)
{
    auto* actions = new FigureActions(surface, menu);
    actions->m_host = menu;
    actions->m_before = before;
    menu->insertAction(before, actions->m_copy);
    menu->insertAction(before, actions->m_export);
    return actions;
}

FigureActions* FigureActions::addContextMenu(Surface* surface)
{
    auto* actions = new FigureActions(surface, surface);
    auto* menu = new QMenu(surface);
    menu->setObjectName(QStringLiteral("menufigure_") + surface->objectName());
    menu->setAccessibleName(QStringLiteral("Figure : ") + surface->accessibleName());
    menu->addAction(actions->m_copy);
    menu->addAction(actions->m_export);
    actions->m_menu = menu;
    actions->m_host = menu;
    // Opened on the release, not the press, so that a press and release the
    // window reads on this surface (a measure, a read-out) both still arrive.
    connect(surface, &Surface::mouseReleased, menu, [menu](Qt::MouseButton button, QPointF) {
        if (button == Qt::RightButton)
            menu->popup(QCursor::pos());
    });
    // From the keyboard: Tab reaches the surface, and the Menu key or
    // Shift+F10 opens the menu over its middle.
    surface->setFocusPolicy(Qt::StrongFocus);
    surface->installEventFilter(actions);
    return actions;
}

bool FigureActions::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_menu || watched != m_surface.data())
        return false;
    bool open = false;
    if (event->type() == QEvent::ContextMenu)
        open = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        open = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    }
    if (!open)
        return false;
    m_menu->popup(m_surface->mapToGlobal(m_surface->rect().center()));
    return true;
}

void FigureActions::copy()
{
    if (!m_surface)
        return;
    const QImage image = FigureRenderer(*m_surface).image(FigureRenderer::kDefaultWidth);
    if (image.isNull()) {
        report(kNotCopied, kCopyCaption);
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void FigureActions::exportFigure()
{
    if (!m_surface)
        return;
    QWidget* window = m_surface->window();
    QString chosenFilter;
    QString path = dialogs().savePathAndFilter(window, kFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    const FigureRenderer renderer(*m_surface);
    QByteArray bytes;
    if (formatOf(path, chosenFilter) == Format::Svg) {
        bytes = renderer.svg();
    } else {
        const std::optional<QString> typed =
            dialogs().inputWithDefault(window, kWidthPrompt, QString::number(FigureRenderer::kDefaultWidth));
        if (!typed)
            return; // cancelled
        // An emptied box is a width like any other typed: what it needs is said.
        const int width = widthOf(*typed);
        if (width == 0) {
            report(kBadWidth, kExportTitle);
            return;
        }
        const QImage image = renderer.image(width);
        QBuffer buffer(&bytes);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            report(kNotSaved, kExportTitle);
            return;
        }
    }
    if (!save(path, bytes))
        report(kNotSaved, kExportTitle);
}

bool FigureActions::save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A box, without the repaint a window's own boxes fire when they close: the
// figure stays as it was (a repaint resets some activities' drawings).
void FigureActions::report(const QString& text, const QString& title)
{
    dialogs().message(m_surface ? m_surface->window() : nullptr, text, Buttons::Ok, title);
}

} // namespace soravel
