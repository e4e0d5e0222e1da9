#include "shell/forms/announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "shell/forms/caption_text.h"
#include "shell/forms/timer.h"

namespace soravel {

// The hidden widget a reader hears: a notification whose name is the
// message. It draws nothing and takes neither the focus nor the mouse.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("annonce"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
        m_hiding.setSingleShot(true);
        // Long enough for the reader to take the showing, short enough that
        // a reader walking the window rarely meets it.
        m_hiding.setInterval(1500);
        connect(&m_hiding, &QTimer::timeout, this, &QWidget::hide);
    }
    QString message() const { return m_message; }
    void say(const QString& message)
    {
        // A showing is what the reader speaks: hidden first, so that the same
        // text said again is heard again.
        hide();
        m_message = message;
        show();
        lower();
        m_hiding.start();
    }

private:
    QString m_message;
    QTimer m_hiding;
};

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<SpokenNotice*>(widget())->message() : QString();
    }
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("soravel::SpokenNotice"))
        if (auto* notice = qobject_cast<SpokenNotice*>(object))
            return new NoticeAccessible(notice);
    return nullptr;
}

struct Held {
    QPointer<QWidget> window;
    QString action;  // the last explicit message of the action
    QString caption; // the focused button's new caption
    bool any = false;
    // What the action did, then what the button now says, in one message:
    // "Satellite lancé. STOP".
    QString text() const
    {
        if (action.isEmpty() || caption.isEmpty())
            return action.isEmpty() ? caption : action;
        return action.contains(caption, Qt::CaseInsensitive) ? action : action + QStringLiteral(". ") + caption;
    }
};

struct State {
    Held held;
    bool flushQueued = false;
    // The focused button and its caption as an action began.
    QPointer<QAbstractButton> button;
    QString caption;
    bool watching = false;
    std::vector<Announcement> said;
};

State& state()
{
    static State s;
    return s;
}

void queueFlush()
{
    State& s = state();
    if (s.flushQueued || !qApp)
        return;
    s.flushQueued = true;
    QMetaObject::invokeMethod(qApp, [] { flushAnnouncements(); }, Qt::QueuedConnection);
}

SpokenNotice* noticeOf(QWidget* window)
{
    if (auto* n = window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly))
        return n;
    return new SpokenNotice(window);
}

// Before an input event is handled: the focused button's caption, to compare
// at the action's end.
class InputWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        // One look per event, at its first receiver (the window sees it first
        // for a shortcut, then the focused control).
        if (!watched->isWidgetType() || Timer::inTick())
            return false;
        State& s = state();
        if (!s.watching) {
            s.watching = true;
            s.button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            s.caption = s.button ? s.button->text() : QString();
            queueFlush();
        }
        return false;
    }
};

} // namespace

void installAnnouncer()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->property("soravelAnnouncer").toBool())
        return;
    app->installEventFilter(new InputWatcher(app));
    QAccessible::installFactory(noticeFactory);
    app->setProperty("soravelAnnouncer", true);
}

void announce(QWidget* window, const QString& text, Spoken kind)
{
    if (!window || text.trimmed().isEmpty() || Timer::inTick())
        return;
    QWidget* top = window->window();
    if (!top->isVisible())
        return;
    Held& h = state().held;
    if (h.any && h.window != top)
        h = {};
    h.window = top;
    h.any = true;
    (kind == Spoken::Action ? h.action : h.caption) = text.simplified();
    queueFlush();
}

void flushAnnouncements()
{
    State& s = state();
    s.flushQueued = false;
    if (s.watching) {
        s.watching = false;
        QAbstractButton* b = s.button;
        if (b && b == QApplication::focusWidget() && b->text() != s.caption)
            announce(b, withoutAccessKey(b->text()), Spoken::Caption);
        s.flushQueued = false; // said below, with the rest
        s.button.clear();
    }
    Held h = std::exchange(s.held, {});
    if (!h.any || !h.window)
        return;
    noticeOf(h.window)->say(h.text());
    s.said.push_back({h.window->objectName(), h.text()});
}

const std::vector<Announcement>& announcements() { return state().said; }

void clearAnnouncements()
{
    state().said.clear();
    state().held = {};
}

} // namespace soravel

#include "announcer.moc"
