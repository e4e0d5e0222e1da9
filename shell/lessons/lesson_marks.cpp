/*
 * Makes controls and menu entries stay disabled or hidden once a lesson has marked them. The mark
 * is a dynamic property on the object itself, which also makes a second call do nothing. For
 * widgets a single shared event filter undoes later attempts to enable or show them and draws a
 * padlock; for actions a handler on their changed signal does the same without the padlock.
 * Nothing here takes a mark away again.
 */
#include "shell/lessons/lesson_marks.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace soravel {

namespace {

const char* const kFixed = "soravelFixedByLesson";
const char* const kHidden = "soravelHiddenByLesson";

// The padlock over a fixed control's right end, as high as a line of its
// font (so it scales with the form) and never larger than the control.
void paintLock(QWidget* w)
{
    // A control less than 4 pixels wide or high gets no padlock, as it would not be legible.
    const qreal side = std::min<qreal>({qreal(w->fontMetrics().height()), qreal(w->height()), qreal(w->width())});
    if (side < 4)
        return;
    // Centred in height, one pixel from the right edge: a control of 100 by 24 with a font height
    // of 16 gives a 16 pixel square at (83, 4).
    const QRectF box(w->width() - side - 1, (w->height() - side) / 2.0, side, side);
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal line = std::max<qreal>(1.0, side / 10.0);
    const QRectF body(box.left() + side * 0.15, box.top() + side * 0.45, side * 0.7, side * 0.5);
    QPainterPath shackle;
    const QRectF arc(box.left() + side * 0.28, box.top() + side * 0.08, side * 0.44, side * 0.6);
    shackle.moveTo(arc.left(), body.top());
    // Starts at the left end and sweeps clockwise over the top to the right end. The body is
    // painted afterwards and covers the feet of the shackle.
    shackle.arcTo(arc, 180, -180);
    shackle.lineTo(arc.right(), body.top());
    p.setPen(QPen(Qt::black, line * 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    p.setPen(QPen(Qt::black, line));
    p.setBrush(QColor(230, 180, 30)); // gold: seen on white, grey and the activities' colours
    p.drawRoundedRect(body, line, line);
}

// Keeps the marks against the window's own code (a control enabled or shown
// again when its state changes) and paints the padlock.
class MarkKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        switch (event->type()) {
        case QEvent::EnabledChange:
            // Disabling sends this event again, but the control is then disabled and the test
            // fails, so it does not loop. Returning false lets the control see the change as well.
            if (w->property(kFixed).toBool() && w->isEnabled())
                w->setEnabled(false);
            return false;
        case QEvent::ShowToParent:
            if (w->property(kHidden).toBool())
                w->hide();
            return false;
        case QEvent::Paint:
            // The event sent below passes through this filter again; m_painting lets that second
            // pass reach the control instead of starting over.
            if (!w->property(kFixed).toBool() || m_painting == w)
                return false;
            m_painting = w;
            QCoreApplication::sendEvent(w, event); // the control's own painting first
            m_painting = nullptr;
            paintLock(w);
            // The control has already painted itself, and handling the event again would paint
            // over the padlock.
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_painting;
};

MarkKeeper* keeper()
{
    // Owned by the application object and deleted with it; the QPointer then turns null, so a
    // later application object gets a new keeper instead of a dangling one.
    static QPointer<MarkKeeper> one;
    if (!one)
        one = new MarkKeeper(QCoreApplication::instance());
    return one;
}

} // namespace

void fixByLesson(QWidget* control)
{
    if (control->property(kFixed).toBool())
        return;
    // Set before the filter is installed and the control disabled, as the filter acts only on
    // controls that carry it.
    control->setProperty(kFixed, true);
    // The lesson's words are added after the control's own description, so a screen reader still
    // gets both.
    const QString was = control->accessibleDescription();
    control->setAccessibleDescription(was.isEmpty() ? QString::fromUtf8(kFixedByLesson)
                                                    : was + QStringLiteral(", ") + QString::fromUtf8(kFixedByLesson));
    control->setToolTip(QStringLiteral("Fixé par la leçon"));
    control->installEventFilter(keeper());
    control->setEnabled(false);
    // A control that was already disabled does not change state above, so the repaint that brings
    // the padlock is asked for here.
    control->update();
}

void fixByLesson(QAction* entry)
{
    if (entry->property(kFixed).toBool())
        return;
    entry->setProperty(kFixed, true);
    entry->setToolTip(QStringLiteral("Fixé par la leçon"));
    entry->setStatusTip(QString::fromUtf8(kFixedByLesson));
    entry->setWhatsThis(QString::fromUtf8(kFixedByLesson));
    entry->setEnabled(false);
    // Disabling emits changed once more, with the entry now disabled, so the handler stops there.
    QObject::connect(entry, &QAction::changed, entry, [entry] {
        if (entry->isEnabled())
            entry->setEnabled(false);
    });
}

void hideByLesson(QWidget* control)
{
    // Also ends the recursion through the labels below, should a label have been hidden already.
    if (control->property(kHidden).toBool())
        return;
    control->setProperty(kHidden, true);
    // A control both fixed and hidden gets the same filter twice; Qt keeps a single registration,
    // so its events are still filtered once.
    control->installEventFilter(keeper());
    control->hide();
    // The label that introduces it would name a control no one sees.
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            hideByLesson(label);
}

void hideByLesson(QAction* entry)
{
    if (entry->property(kHidden).toBool())
        return;
    entry->setProperty(kHidden, true);
    entry->setVisible(false);
    QObject::connect(entry, &QAction::changed, entry, [entry] {
        if (entry->isVisible())
            entry->setVisible(false);
    });
}

// An object that was never marked has no such property, and the invalid value reads as false.
bool isFixedByLesson(const QObject* control) { return control->property(kFixed).toBool(); }
bool isHiddenByLesson(const QObject* control) { return control->property(kHidden).toBool(); }

} // namespace soravel
