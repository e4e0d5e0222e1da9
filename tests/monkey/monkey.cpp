/*
 * Plays a random user against the home window and the activity windows it opens, then looks for
 * numbers that went wrong on screen. run() builds the home window and loops: oneEvent() picks a
 * window and an action, settle() answers popups and delivers posted events, checkInvariants()
 * reads back texts and drawing operations, and reopenIfClosed() restores the activity window. The
 * draws come from one generator, so the order of pick() calls is part of what a seed means. Events
 * are logged twice, in a deque for the failure text and in a static ring that signal handlers can
 * print. The ring and its header are process-wide and shared by successive Monkey objects.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <csignal>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "app/catalogue.h"
#include "matter/common/model/clock_seed.h"
#include "shell/core/number_text.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"
#include "shell/forms/timer.h"
#include "tests/monkey/monkey_dialogs.h"

namespace soravel::test {

namespace {

// The last events, kept where a crash handler can write them out without
// allocating.
constexpr int kRing = 24;
// Bytes per slot including the closing zero, so writers cut their text to kLine - 1, which is 239
// bytes.
constexpr int kLine = 240;
char g_ring[kRing][kLine];
// The slot the next event will overwrite. Once the ring is full, it is also the oldest event.
int g_ringNext = 0;
char g_header[kLine];

// Runs inside signal handlers, so it uses only the static buffers, strlen and the raw write call,
// with no Qt, stdio or heap.
void writeRing()
{
#ifdef _WIN32
    auto put = [](const char* s) { [[maybe_unused]] auto n = ::_write(2, s, unsigned(std::strlen(s))); };
#else
    auto put = [](const char* s) { [[maybe_unused]] auto n = ::write(2, s, std::strlen(s)); };
#endif
    put("\nmonkey: the program died. ");
    put(g_header);
    put("\nlast events, oldest first:\n");
    for (int k = 0; k < kRing; ++k) {
        // Starting at g_ringNext gives oldest first. With g_ringNext at 5, k = 0 reads slot 5, k =
        // 19 wraps to slot 0 and k = 23 ends on slot 4, the newest. Slots not yet filled start
        // with a zero and are skipped.
        const char* line = g_ring[(g_ringNext + k) % kRing];
        if (*line) {
            put("  ");
            put(line);
            put("\n");
        }
    }
}

#ifdef _WIN32
// Windows has no sigaction nor SIGBUS: its C runtime turns an access
// violation, an illegal instruction and a floating-point fault into the
// standard signals, and resets a handler to SIG_DFL as it calls it, so the
// raise below ends the program as it would have without the report.
void onFatalSignal(int sig)
{
    writeRing();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installFatalHandlers()
{
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL})
        std::signal(sig, onFatalSignal);
}
#else
// Indexed directly by signal number. It holds the action that was in place before ours, which
// onFatalSignal puts back.
struct sigaction g_previous[32];

// Prints the ring, then hands the signal to whoever had it before. The signal is blocked while its
// own handler runs, so the raised one is delivered on return, and by then the earlier action must
// already be restored.
void onFatalSignal(int sig)
{
    writeRing();
    sigaction(sig, &g_previous[sig], nullptr);
    raise(sig);
}

void installFatalHandlers()
{
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        struct sigaction sa {};
        sa.sa_handler = onFatalSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, &g_previous[sig]);
    }
}
#endif

// Must take effect once per process, although each Monkey calls it. A second sigaction pass would
// save onFatalSignal as its own predecessor, and the raise would then come back to it without end.
void installCrashReport()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    installFatalHandlers();
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer report ends the process by its own route, so the ring is also printed from its
    // death callback.
    __sanitizer_set_death_callback(writeRing);
#endif
}

// A number that is not one, as printf and QString::number write it.
const QRegularExpression& notFinite()
{
    // Letters on either side rule a match out, and so does a digit in front. Thus "-nan" and "x =
    // inf" match, while "finance" and "info" do not.
    static const QRegularExpression re(QStringLiteral("(?<![\\p{L}\\d])[-+]?(nan|inf)(?![\\p{L}])"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// True when a modal window keeps the user from reaching w. The modal itself and widgets below it
// in the parent chain stay reachable, so a dialog opened from a modal dialog can still be used.
bool blockedByModal(QWidget* w)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || w == modal)
        return false;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p == modal)
            return false;
    return true;
}

QString describe(const QWidget* w)
{
    // Unnamed widgets fall back to their class name, so a log line still says what kind of widget
    // was hit.
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return QStringLiteral("%1 in \"%2\"").arg(name, w->window()->windowTitle());
}

} // namespace

// The ring is global, so it is emptied here. Otherwise a crash early in this stream would list
// events of the previous Monkey.
Monkey::Monkey(std::uint64_t seed, QString folder) : m_rng(seed), m_seed(seed), m_folder(std::move(folder))
{
    installCrashReport();
    std::memset(g_ring, 0, sizeof g_ring);
    g_ringNext = 0;
}

Monkey::~Monkey() = default;

// Draws from 0 to n - 1. For n of 1 or less it returns 0 and leaves the generator untouched.
// Adding, removing or reordering a call shifts the draws after it, so old seeds then give
// different streams.
int Monkey::pick(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }

// The event functions call this before they act, so an event that kills the program is already in
// the ring.
void Monkey::log(const QString& what)
{
    const QString line = QStringLiteral("#%1 %2").arg(m_count).arg(what);
    static const bool trace = qEnvironmentVariableIsSet("SORAVEL_MONKEY_TRACE");
    if (trace)
        qInfo("%s", qPrintable(line));
    m_last.push_back(line);
    if (m_last.size() > size_t(kRing))
        m_last.pop_front();
    // Cut in bytes after the UTF-8 conversion, since it is the byte length that must fit the slot
    // with its closing zero.
    const QByteArray bytes = line.toUtf8().left(kLine - 1);
    std::memcpy(g_ring[g_ringNext], bytes.constData(), size_t(bytes.size()));
    g_ring[g_ringNext][bytes.size()] = 0;
    g_ringNext = (g_ringNext + 1) % kRing;
}

// The loop in run() has already stepped m_count past the failing event. If event #41 fails,
// m_count is 42 here and the rerun length is 43, which is long enough to reach #41 again.
QString Monkey::failure(const QString& why) const
{
    QString s = QStringLiteral("%1\nat event %2 of the stream on %3, seed %4 (rerun: scripts/monkey %5 %4 %3)\n"
                               "last events, oldest first:\n")
                    .arg(why)
                    .arg(m_count)
                    .arg(m_windowName)
                    .arg(m_seed)
                    .arg(m_count + 1);
    for (const QString& e : m_last)
        s += QStringLiteral("  ") + e + QLatin1Char('\n');
    return s;
}

// --- Running a stream ------------------------------------------------------------

QString Monkey::run(const QString& windowName, int events)
{
    m_windowName = windowName;
    m_typed.clear();
    m_typedByName.clear();
    m_refused.clear();
    // The count of formatted NaNs is compared against this baseline, so those counted before the
    // run are not blamed on it.
    m_formattedNaN = notANumberFormatted();
    const QByteArray header =
        QStringLiteral("Stream on %1, seed %2.").arg(windowName).arg(m_seed).toUtf8().left(kLine - 1);
    std::memcpy(g_header, header.constData(), size_t(header.size()));
    g_header[header.size()] = 0;

    // The generator, clock and timers are fixed before the home window is built, so its
    // construction already runs under the held conditions.
    sharedRandom().reset();
    matter::setClock([] { return std::uint64_t(36000); });
    Timer::holdAll(true);
    // Dialog answers draw from the same generator as the events. It is declared before the home
    // window and therefore outlives it, on the early return too.
    MonkeyDialogs dialogs([this](int n) { return pick(n); }, m_folder);

    auto home = std::make_unique<HomeWindow>(catalogueEntries());
    m_home = home.get();
    // Only sets a flag, because the signal arrives in the middle of an event. reopenIfClosed()
    // acts on it once the event is over.
    QObject::connect(m_home, &HomeWindow::endRequested, m_home, [this] { m_ended = true; });
    m_home->resize(1016, 691);
    m_home->show();
    const auto entries = catalogueEntries();
    // Stays -1 for "home", which later tells reopenIfClosed() that there is no activity window to
    // keep open.
    m_entry = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].windowName == windowName)
            m_entry = int(i);
    if (windowName != QLatin1String("home") && m_entry < 0)
        return QStringLiteral("no catalogue window %1").arg(windowName);
    if (m_entry >= 0)
        m_home->openEntry(size_t(m_entry));
    settle();

    QString failed;
    for (m_count = 0; m_count < events && failed.isEmpty(); ++m_count) {
        oneEvent();
        // A dialog is answered while the event is still running, so its exchange is logged after
        // the event that raised it.
        if (!dialogs.lastExchange.isEmpty()) {
            log(QStringLiteral("  answered: ") + dialogs.lastExchange);
            dialogs.lastExchange.clear();
        }
        settle();
        // Checked after settle(), when the paints caused by the event have been delivered.
        // Reopening comes last, and only if the checks passed, so a failure is reported against
        // the state the event left.
        failed = checkInvariants();
        if (failed.isEmpty())
            failed = reopenIfClosed();
        if (failed.isEmpty() && (m_count + 1) % 25000 == 0) // long runs say how far they got
            qInfo("%s: %d events, all invariants held", qPrintable(windowName), m_count + 1);
    }
    // Everything the stream opened goes with the home window (their opener).
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != m_home)
            w->hide();
    // Destroyed while the timers and clock are still held. The settle() after it delivers the
    // deferred deletions this leaves behind, and only then are the two released.
    home.reset();
    m_home = nullptr;
    settle();
    Timer::holdAll(false);
    matter::setClock({});
    return failed.isEmpty() ? QString() : failure(failed);
}

void Monkey::settle()
{
    // Popups first (a menu or a list's drop-down), then whatever the event
    // posted: paints, deferred deletions of closed windows.
    answerPopup();
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions when no outer event loop handles them,
    // so they are sent explicitly. Without this, closed windows would linger and still be found
    // among the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    answerPopup();
}

void Monkey::answerPopup()
{
    // Answering one popup may bring up another, so it tries again, but at most four times, so that
    // popups which keep reappearing cannot hang the stream.
    for (int guard = 0; guard < 4; ++guard) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            QList<QAction*> usable;
            for (QAction* a : menu->actions())
                if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                    usable << a;
            // Two times in three a usable entry is triggered, otherwise the menu is closed.
            // Entries that lead to a submenu were left out above, since triggering them does
            // nothing useful by itself.
            if (!usable.isEmpty() && pick(3) != 0) {
                QAction* a = usable[pick(int(usable.size()))];
                log(QStringLiteral("  popup entry \"%1\"").arg(a->text()));
                // Closed before the trigger, so that what the action opens does not start under an
                // active popup and the next pass does not meet this menu again.
                menu->close();
                a->trigger();
                continue;
            }
        } else if (pick(2) == 0) {
            static const Qt::Key kKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key k = kKeys[pick(4)];
            log(QStringLiteral("  popup key %1").arg(int(k), 0, 16));
            QTest::keyClick(popup, k);
            continue;
        }
        log(QStringLiteral("  popup closed"));
        popup->close();
    }
}

// --- Choosing where --------------------------------------------------------------

QWidget* Monkey::targetWindow()
{
    QList<QWidget*> tops;
    // Menus are left out because answerPopup() deals with them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !blockedByModal(w) && !qobject_cast<QMenu*>(w))
            tops << w;
    if (tops.isEmpty())
        return nullptr;
    // Mostly the newest window the user can reach (the one just opened).
    QWidget* modal = QApplication::activeModalWidget();
    // A reachable modal is taken outright two times in three. The remaining third draws from the
    // whole list, which includes the modal.
    if (modal && tops.contains(modal) && pick(3) != 0)
        return modal;
    QWidget* t = tops[pick(int(tops.size()))];
    m_visited.insert(t->windowTitle());
    return t;
}

// Picks a visible child, or one time in twelve the window itself. Child windows are skipped here
// because targetWindow() offers them in their own right.
QWidget* Monkey::targetWidget(QWidget* top)
{
    QList<QWidget*> all;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible() && !w->isWindow())
            all << w;
    if (all.isEmpty() || pick(12) == 0)
        return top;
    return all[pick(int(all.size()))];
}

// --- The events --------------------------------------------------------------------

void Monkey::oneEvent()
{
    QWidget* top = targetWindow();
    if (!top) {
        log(QStringLiteral("no window to act on"));
        return;
    }
    // targetWindow() returns a modal early without recording it, so the caption is recorded here
    // as well.
    m_visited.insert(top->windowTitle());
    // A menu opened by exec() (a menu bar's overflow button, a tool button's
    // menu) runs its own event loop inside the event: this answers it there.
    QTimer::singleShot(0, top, [this] { answerPopup(); });
    // The limits below are cumulative percentages. A draw of 60 fails the first six tests and
    // slides (56 to 65), ticks take the 23 values from 74 to 96, and only 99 closes a window.
    // Moving one limit changes the share of its neighbour.
    const int kind = pick(100);
    if (kind < 22)
        click(targetWidget(top), false);
    else if (kind < 26)
        click(targetWidget(top), true);
    else if (kind < 34)
        drag(targetWidget(top));
    else if (kind < 38)
        wheel(targetWidget(top));
    else if (kind < 48)
        key(top);
    else if (kind < 56)
        type(top);
    else if (kind < 66)
        slide(top);
    else if (kind < 74) {
        // A window without a usable menu entry gets a click instead, so the event is not wasted.
        // Ticks below do the same.
        if (!menu(top))
            click(targetWidget(top), false);
    } else if (kind < 97) {
        if (!tick(top))
            click(targetWidget(top), false);
    } else if (kind < 99)
        resize(top);
    else
        closeWindow(top);
}

void Monkey::click(QWidget* w, bool twice)
{
    // A widget of zero width or height still gets a valid range, and the point is then 0 on that
    // axis.
    const QPoint p(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
    const Qt::MouseButton button = pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    log(QStringLiteral("%1 %2 at (%3,%4) on %5")
            .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"))
            .arg(button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"))
            .arg(p.x())
            .arg(p.y())
            .arg(describe(w)));
    if (twice)
        QTest::mouseDClick(w, button, {}, p);
    else
        QTest::mouseClick(w, button, {}, p);
}

void Monkey::drag(QWidget* w)
{
    const QPoint from(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
    // The end lies up to 200 pixels sideways and 150 up or down from the start, so it may fall
    // outside the widget, as a real drag can.
    const QPoint to(from.x() + pick(401) - 200, from.y() + pick(301) - 150);
    log(QStringLiteral("drag (%1,%2) to (%3,%4) on %5")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y())
            .arg(describe(w)));
    // The press or a move may delete the widget, so the guard is tested before each further event.
    QPointer<QWidget> guard(w);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = 1 + pick(5);
    for (int k = 1; k <= steps && guard; ++k) {
        // Evenly spaced points, multiplied before dividing so the last one is exactly the end.
        // From (10,10) to (110,50) in 4 steps, the first is (35,20).
        const QPoint at = from + (to - from) * k / steps;
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &move);
    }
    if (guard)
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

void Monkey::wheel(QWidget* w)
{
    const QPointF p(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
    // One to three wheel notches either way: 120, 240 or 360, or the same negated.
    const int delta = (pick(2) ? 120 : -120) * (1 + pick(3));
    log(QStringLiteral("wheel %1 on %2").arg(delta).arg(describe(w)));
    QWheelEvent e(p, w->mapToGlobal(p), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void Monkey::key(QWidget* top)
{
    static const Qt::Key kKeys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                    Qt::Key_Escape, Qt::Key_Minus,  Qt::Key_Comma,  Qt::Key_Period, Qt::Key_Up,
                                    Qt::Key_Down,  Qt::Key_Left,    Qt::Key_Right,  Qt::Key_PageUp, Qt::Key_PageDown,
                                    Qt::Key_Home,  Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1};
    constexpr int nKeys = int(sizeof kKeys / sizeof *kKeys);
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the focused widget only if it belongs to the chosen window, otherwise to the
    // window itself.
    QWidget* w = focus && focus->window() == top ? focus : top;
    // The table holds 20 keys, so 0 to 19 index it, 20 to 29 are digits and 30 to 55 letters. A
    // draw of 33 gives 33 - 20 - 10 = 3, the letter D.
    const int r = pick(nKeys + 36);
    Qt::KeyboardModifiers mods;
    if (pick(10) == 0)
        mods = pick(2) ? Qt::AltModifier : Qt::ControlModifier;
    Qt::Key k;
    if (r < nKeys)
        k = kKeys[r];
    else if (r < nKeys + 10)
        k = Qt::Key(Qt::Key_0 + (r - nKeys));
    else
        k = Qt::Key(Qt::Key_A + (r - nKeys - 10));
    log(QStringLiteral("key %1%2 on %3")
            .arg(mods == Qt::AltModifier ? QStringLiteral("Alt+") : mods ? QStringLiteral("Ctrl+") : QString())
            .arg(QKeySequence(k).toString())
            .arg(describe(w)));
    QPointer<QWidget> guard(w);
    QTest::keyClick(w, k, mods);
    // What the user's own key left in a box is theirs, not the program's.
    const bool editing = k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Tab && k != Qt::Key_Backtab &&
                         k != Qt::Key_Escape;
    // Return, Enter, Tab and Escape are not recorded: they can make the program rewrite the box,
    // and a NaN it writes there must still be found.
    if (auto* box = qobject_cast<QLineEdit*>(w); box && guard && editing) {
        m_typed[box] = box->text();
        m_typedByName.insert(typedKey(box, box->text()));
    }
}

QString Monkey::typedKey(const QWidget* box, const QString& text)
{
    // The full text is part of the key, so only that exact content in a box of the same names is
    // excused. Typing "nan" does not excuse a later "-nan".
    return box->window()->objectName() + QLatin1Char('/') + box->objectName() + QLatin1Char('\n') + text;
}

void Monkey::type(QWidget* top)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* e : top->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled())
            boxes << e;
    if (boxes.isEmpty())
        return key(top);
    QLineEdit* box = boxes[pick(int(boxes.size()))];
    const QString text = MonkeyDialogs::randomText([this](int n) { return pick(n); });
    const int then = pick(4); // 0, 1: Enter; 2: Tab; 3: nothing
    log(QStringLiteral("type \"%1\"%2 into %3")
            .arg(text, then < 2 ? QStringLiteral(" + Enter") : then == 2 ? QStringLiteral(" + Tab") : QString(),
                 describe(box)));
    QPointer<QLineEdit> guard(box);
    box->setFocus(Qt::MouseFocusReason);
    // Selects the old content so that the typed text replaces it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (guard)
        QTest::keyClicks(box, text);
    if (guard) { // before Enter: what the program then writes there is checked
        m_typed[box] = box->text();
        m_typedByName.insert(typedKey(box, box->text()));
    }
    if (guard && then < 2)
        QTest::keyClick(box, Qt::Key_Return);
    else if (guard && then == 2)
        QTest::keyClick(box, Qt::Key_Tab);
}

void Monkey::slide(QWidget* top)
{
    QList<QAbstractSlider*> sliders;
    for (QAbstractSlider* s : top->findChildren<QAbstractSlider*>())
        if (s->isVisible() && s->isEnabled())
            sliders << s;
    if (sliders.isEmpty())
        return click(targetWidget(top), false);
    QAbstractSlider* s = sliders[pick(int(sliders.size()))];
    static const QAbstractSlider::SliderAction kActions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
    const int r = pick(8);
    if (r < 6) {
        log(QStringLiteral("slider action %1 on %2").arg(int(kActions[r])).arg(describe(s)));
        s->triggerAction(kActions[r]);
        return;
    }
    // Its thumb dragged to a random place, as the mouse would.
    const int lo = std::min(s->minimum(), s->maximum()), hi = std::max(s->minimum(), s->maximum());
    // Computed in long long because the span can exceed int: from -2000000000 to 2000000000 it is
    // 4000000000. It draws from m_rng directly, since pick() takes only an int.
    const int to = lo + int(std::uniform_int_distribution<long long>(0, (long long)hi - lo)(m_rng));
    log(QStringLiteral("slider dragged to %1 on %2").arg(to).arg(describe(s)));
    QPointer<QAbstractSlider> guard(s);
    // Pressed, moved and released as in a real drag. A slider with tracking off takes its new
    // value only on release.
    s->setSliderDown(true);
    s->setSliderPosition(to);
    if (guard)
        s->setSliderDown(false);
}

bool Monkey::menu(QWidget* top)
{
    auto* bar = top->findChild<QMenuBar*>();
    if (!bar)
        return false;
    QList<QAction*> usable;
    // Flattens submenus into their final entries. A disabled or hidden parent drops its whole
    // submenu, since a user could not open it. It is a std::function because the lambda calls
    // itself.
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (!a->isEnabled() || !a->isVisible() || a->isSeparator())
                continue;
            if (a->menu())
                collect(a->menu()->actions());
            else
                usable << a;
        }
    };
    collect(bar->actions());
    if (usable.isEmpty())
        return false;
    QAction* a = usable[pick(int(usable.size()))];
    log(QStringLiteral("menu entry \"%1\" (%2) in \"%3\"").arg(a->text(), a->objectName(), top->windowTitle()));
    a->trigger();
    return true;
}

bool Monkey::tick(QWidget* top)
{
    QList<Timer*> timers;
    for (Timer* t : top->findChildren<Timer*>())
        if (t->isTicking())
            timers << t;
    if (timers.isEmpty())
        return false;
    Timer* t = timers[pick(int(timers.size()))];
    // Usually 1 to 10 ticks, and one time in four 1 to 200, so that longer stretches of a running
    // activity are reached too.
    const int n = 1 + pick(pick(4) == 0 ? 200 : 10);
    log(QStringLiteral("%1 ticks of %2 in \"%3\"").arg(n).arg(t->objectName(), top->windowTitle()));
    QPointer<Timer> guard(t);
    // A tick may stop the timer or delete it with its window, so both are tested before each one.
    for (int k = 0; k < n && guard && t->isTicking(); ++k)
        t->fire();
    return true;
}

void Monkey::resize(QWidget* top)
{
    if (pick(3) == 0) {
        log(QStringLiteral("maximise \"%1\"").arg(top->windowTitle()));
        top->showMaximized();
        return;
    }
    const QSize size(200 + pick(1700), 150 + pick(1000));
    log(QStringLiteral("resize \"%1\" to %2x%3").arg(top->windowTitle()).arg(size.width()).arg(size.height()));
    // Leaves the maximised state first, so that the size applies to a normal window.
    top->showNormal();
    top->resize(size);
}

void Monkey::closeWindow(QWidget* top)
{
    // The home window is resized instead, because run() and reopenIfClosed() go on using it.
    if (top == m_home)
        return resize(top);
    log(QStringLiteral("close box of \"%1\"").arg(top->windowTitle()));
    top->close();
}

// --- After every event ------------------------------------------------------------

QString Monkey::checkInvariants()
{
    if (notANumberFormatted() > m_formattedNaN) {
        // The baseline moves up before returning, so the same NaN is not reported twice.
        m_formattedNaN = notANumberFormatted();
        return QStringLiteral("a window formatted a NaN for display (it shows as 0)");
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (QString why = checkTexts(top); !why.isEmpty())
            return why;
        for (Surface* s : top->findChildren<Surface*>())
            if (QString why = checkSurface(s); !why.isEmpty())
                return why;
    }
    return {};
}

QString Monkey::checkTexts(QWidget* top)
{
    auto bad = [](const QString& text) { return notFinite().match(text).hasMatch(); };
    if (bad(top->windowTitle()))
        return QStringLiteral("window caption \"%1\" shows a number that is not one").arg(top->windowTitle());
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QStringList texts;
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A box is exempt while it still shows what the stream last typed there, or a text
            // typed earlier into a box of the same names. Once the program changes the text to
            // something else, it is checked again.
            const auto typed = m_typed.find(e);
            if ((typed == m_typed.end() || typed->second != e->text()) &&
                !m_typedByName.contains(typedKey(e, e->text())))
                texts << e->text();
        }
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            texts << c->currentText();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        for (const QString& t : texts)
            if (bad(t))
                return QStringLiteral("%1 shows \"%2\"").arg(describe(w), t);
    }
    return {};
}

QString Monkey::checkSurface(Surface* s)
{
    // Recording starts when a surface is first seen, so its drawing operations are available from
    // later paints on.
    if (!s->isRecording())
        s->setRecording(true);
    // A surface made where a deleted one stood starts from 0, not from its count.
    auto& [known, before] = m_refused[s];
    if (known != s)
        before = 0;
    known = s;
    // Only growth since the last check counts. If the count was 3 and is now 5, this event caused
    // the refusals, and 5 becomes the new base.
    const bool refused = s->refusedNotANumber() > before;
    before = s->refusedNotANumber();
    if (refused)
        return QStringLiteral("%1 was asked to draw at a coordinate that is not a number").arg(describe(s));
    for (const SurfaceOp& op : s->operations()) {
        for (const QPointF& p : op.points)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return QStringLiteral("%1 drew at (%2, %3)").arg(describe(s)).arg(p.x()).arg(p.y());
        if (!std::isfinite(op.radius))
            return QStringLiteral("%1 drew a circle of radius %2").arg(describe(s)).arg(op.radius);
        if (notFinite().match(op.text).hasMatch())
            return QStringLiteral("%1 wrote \"%2\"").arg(describe(s), op.text);
    }
    // Emptied after each passing check, so the next one sees only newer drawing and the list does
    // not grow through a long stream.
    s->clearOperations();
    return {};
}

QString Monkey::reopenIfClosed()
{
    if (m_ended) {
        // The suite was ended from the home window: start it again.
        m_ended = false;
        log(QStringLiteral("  the suite ended; started again"));
        return {};
    }
    if (m_entry < 0)
        return {};
    // The slot may have no window or a hidden one, and both count as closed.
    SuiteWindow* w = m_home->slot(size_t(m_entry)).window();
    if (w && w->isVisible())
        return {};
    log(QStringLiteral("  the activity window was closed; opened again"));
    SuiteWindow* again = m_home->openEntry(size_t(m_entry));
    // The reopened window gets its posted events and popups handled before its visibility is
    // judged.
    settle();
    if (!again || !again->isVisible())
        return QStringLiteral("the activity window %1 did not open again after it was closed").arg(m_windowName);
    return {};
}

} // namespace soravel::test
