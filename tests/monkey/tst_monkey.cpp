// Random users over every window of the catalogue: a seeded stream of clicks,
// drags, keys, typed texts, slider moves, menu entries and timer ticks per
// window, with the invariants checked after every event (see monkey.h).
//
// SORAVEL_MONKEY_EVENTS (default 2000) and SORAVEL_MONKEY_SEED set the length
// and the seed; scripts/monkey runs long streams.

#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

#include "app/catalogue.h"
#include "matter/common/model/clock_seed.h"
#include "shell/forms/timer.h"
#include "tests/monkey/monkey.h"

using namespace soravel;

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

QtMessageHandler g_testHandler = nullptr;

// The offscreen platform says at each raise() or size hint that it cannot:
// not a finding, and hundreds of thousands of lines in a long run.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testHandler(type, context, text);
}

// The process's resident memory, MiB (Windows: its working set).
double residentMiB()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return double(counters.WorkingSetSize) / (1024.0 * 1024.0);
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
#endif
}

bool anyTicking(QWidget* window)
{
    for (Timer* t : window->findChildren<Timer*>())
        if (t->isTicking())
            return true;
    return false;
}

// A user starting the activity: the first button (in the order of their
// names) whose click sets a timer ticking, in the window or a window it opened.
QPointer<QAbstractButton> pressStart(QWidget* window)
{
    QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->objectName() < b->objectName(); });
    for (QAbstractButton* b : buttons) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        b->click();
        QCoreApplication::processEvents();
        if (anyTicking(window))
            return b;
    }
    return nullptr;
}

struct SoakFigures {
    double simulatedHours = 0;
    long long ticks = 0;
    int restarts = 0;
    double warmMiB = 0, peakMiB = 0, endMiB = 0;
};

// Fires the ticking timers of `window` (and of the windows it opened) in the
// order their intervals would, for `hours` of simulated time, or until none
// ticks any more. Memory is sampled once warm (after 5 % of the time), at
// every sample after, and at the end.
SoakFigures soakTimers(SuiteWindow* window, double hours)
{
    SoakFigures f;
    const double end = hours * 3.6e6; // ms
    const double never = std::numeric_limits<double>::infinity();
    QPointer<QAbstractButton> start = anyTicking(window) ? nullptr : pressStart(window);
    QList<QPointer<Timer>> timers;
    for (Timer* t : window->findChildren<Timer*>())
        timers << t;
    std::vector<double> due(size_t(timers.size()), 0.0);
    double now = 0;
    bool warm = false;
    while (now < end) {
        if (!anyTicking(window) && start && start->isEnabled()) {
            start->click(); // a run that ended by itself is started again
            ++f.restarts;
        }
        size_t next = 0;
        for (size_t k = 0; k < due.size(); ++k) {
            Timer* t = timers[qsizetype(k)];
            if (!t || !t->isTicking())
                due[k] = never;
            else if (due[k] == never)
                due[k] = now + t->interval();
            if (due[k] < due[next])
                next = k;
        }
        if (due.empty() || due[next] == never)
            break; // the activity stopped by itself
        now = due[next];
        timers[qsizetype(next)]->fire();
        due[next] = now + std::max(1, timers[qsizetype(next)] ? timers[qsizetype(next)]->interval() : 1);
        if (++f.ticks % 5000 == 0) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!warm && now >= 0.05 * end) {
                warm = true;
                f.warmMiB = residentMiB();
            }
            f.peakMiB = std::max(f.peakMiB, residentMiB());
        }
    }
    f.simulatedHours = now / 3.6e6;
    f.endMiB = residentMiB();
    if (!warm)
        f.warmMiB = f.endMiB;
    f.peakMiB = std::max(f.peakMiB, f.endMiB);
    return f;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        g_testHandler = qInstallMessageHandler(quietPlatform);
    }

    // Every catalogue window, found from the catalogue: a new activity is
    // covered without a line here. The windows they open (dialogs, secondary
    // windows, help) are reached by the stream itself.
    void streams_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("home") << QStringLiteral("home");
        for (const CatalogueEntry& e : catalogueEntries())
            QTest::newRow(qPrintable(e.windowName)) << e.windowName;
    }
    void streams()
    {
        QFETCH(QString, window);
        const int events = int(envNumber("SORAVEL_MONKEY_EVENTS", 2000));
        const std::uint64_t seed = envNumber("SORAVEL_MONKEY_SEED", 20261213);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        test::Monkey monkey(seed, folder.path());
        const QString failed = monkey.run(window, events);
        QStringList reached = monkey.visited().values();
        reached.sort();
        qInfo("%d events on %s; windows reached: %s", monkey.eventsRun(), qPrintable(window),
              qPrintable(reached.join(QStringLiteral(" | "))));
        if (!failed.isEmpty())
            QFAIL(qPrintable(failed));
    }

    // Each activity left running for SORAVEL_SOAK_HOURS of simulated time
    // (its timers fired as fast as they go), from the state its first
    // demonstration reaches: its memory stays flat.
    void soak_data() { streams_data(); }
    void soak()
    {
        QFETCH(QString, window);
        const double hours = qEnvironmentVariable("SORAVEL_SOAK_HOURS").toDouble();
        if (hours <= 0 || window == QLatin1String("home"))
            QSKIP("the soak runs when SORAVEL_SOAK_HOURS is set");
        ScriptedDialogs script;
        Timer::holdAll(true);
        matter::setClock([] { return std::uint64_t(36000); });
        HomeWindow home(catalogueEntries());
        home.show();
        const auto entries = catalogueEntries();
        size_t i = 0;
        while (i < entries.size() && entries[i].windowName != window)
            ++i;
        QVERIFY(i < entries.size());
        SuiteWindow* w = home.openEntry(i);
        w->resize(1016, 691);
        w->requestPaint();
        if (const Activity* a = activity(window); a && !a->demos.empty())
            a->demos.front().run(w);
        const SoakFigures f = soakTimers(w, hours);
        qInfo("soak of %s: %.2f h simulated in %lld ticks (%d restarts); resident memory warm %.1f MiB, peak %.1f MiB, end %.1f MiB "
              "(moved %+.1f MiB)",
              qPrintable(window), f.simulatedHours, f.ticks, f.restarts, f.warmMiB, f.peakMiB, f.endMiB, f.endMiB - f.warmMiB);
        Timer::holdAll(false);
        matter::setClock({});
        // Flat: a leak of a few hundred bytes per tick would pass hundreds of MiB a day.
        QVERIFY2(f.peakMiB - f.warmMiB < 32, "resident memory grew by more than 32 MiB");
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
