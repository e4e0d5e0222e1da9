/*
 * Makes a label behave as a button for the mouse, the keyboard and assistive technology. All three
 * routes end in the activated() signal, so whoever connects to it need not know which was used.
 * The label turns itself red but does not turn itself back: its owner calls setHighlighted(false).
 */
#include "shell/windows/catalogue_label.h"

#include "shell/forms/key_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace soravel {

namespace {
const QColor kHighlight(255, 0, 0);
const QColor kPlain(0, 0, 0);
} // namespace

CatalogueLabel::CatalogueLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // Without tracking, moves arrive only while a button is held, and hovering would not turn the
    // label red.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    setPalette(p);
}

QColor CatalogueLabel::textColour() const { return palette().color(QPalette::WindowText); }

void CatalogueLabel::setHighlighted(bool red)
{
    m_red = red;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, red ? kHighlight : kPlain);
    setPalette(p);
}

void CatalogueLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_red)
        setHighlighted(true);
    // Accepted so that the move does not go on to the parent, whose own moves clear the highlight.
    e->accept();
}

void CatalogueLabel::mousePressEvent(QMouseEvent* e)
{
    // Another button pressed in the meantime cancels the click: left press, right press, left
    // release emits nothing.
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void CatalogueLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // A click: pressed and released over the label.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before the signal, so that a receiver which opens a window finds no press pending.
    m_pressed = false;
    e->accept();
    if (click)
        emit activated();
}

void CatalogueLabel::keyPressEvent(QKeyEvent* e)
{
    if (KeyTable::of(this)->binds(kCatalogueKeys, kOpenEntry, e)) {
        e->accept();
        emit activated();
        return;
    }
    QLabel::keyPressEvent(e);
}

void addCatalogueKeys(QWidget* home)
{
    KeyTable::of(home)->add({kCatalogueKeys, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Space)},
                             QStringLiteral("Ouvre l'activité"), kOpenEntry});
}

void CatalogueLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // One pixel less on the right and bottom: a 100 x 20 label gets a 99 x 19 frame.
    option.rect = rect().adjusted(0, 0, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

CatalogueLabelAccessible::CatalogueLabelAccessible(CatalogueLabel* label)
    : QAccessibleWidget(label, QAccessible::Button, label->text())
{
}

QString CatalogueLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

QStringList CatalogueLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void CatalogueLabelAccessible::doAction(const QString& actionName)
{
    // The cast relies on the constructor, which takes a CatalogueLabel and nothing else.
    if (actionName == pressAction())
        emit static_cast<CatalogueLabel*>(widget())->activated();
}

void installCatalogueAccessibility()
{
    // Qt keeps a list of factories, so a second call without this flag would add the same one
    // again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* label = qobject_cast<CatalogueLabel*>(object))
            return new CatalogueLabelAccessible(label);
        // Null lets Qt go on to its other factories for objects of other classes.
        return nullptr;
    });
}

} // namespace soravel
