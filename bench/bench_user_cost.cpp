// What an animation costs the machine it runs on: the process's CPU time over
// one second of each running activity, its timers ticking on their own, the
// event loop running and every paint delivered, the window shown at 1016 x 691,
// 1920 x 1080 and 3840 x 2160. Beside it, as counters:
// - floor_ms: the ticks' own cost over that second (as many ticks, fired
//   synchronously with no paint delivered), what no drawing layer can save;
// - surface_area: the area of the surfaces' paint events per tick, as a
//   fraction of all their area (1 when each tick repaints every surface whole);
// - changed_area: the area of the surfaces that a tick really changed, as
//   shown (the bounding box of the changed pixels, each surface), as the same
//   fraction: what moved, which the repainted area should be near;
// - other_area: the area other widgets (controls, labels) painted per tick,
//   as a fraction of the window.
// The budget is 5 % of a core (50 ms a second), or twice the floor when the
// ticks alone cost more than half of that.
// SORAVEL_BENCH_PAINTS=1 prints the widgets painted during the second.
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "gravitation/free_fall/free_fall_window.h"
#include "gravitation/inertia/inertia_window.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "matter/decay/decay_window.h"
#include "matter/gas/gas_window.h"
#include "matter/piston/piston_window.h"
#include "matter/reaction/reaction_window.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "waves/eigenmodes/eigenmodes_window.h"
#include "waves/progressive/progressive_window.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;

namespace {

constexpr double kBudgetMsPerSecond = 50; // 5 % of one core

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double areaOf(const QRegion& r)
{
    double a = 0;
    for (const QRect& rect : r)
        a += double(rect.width()) * rect.height();
    return a;
}

// Paint events received by the widgets of one window, counted by area.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    void reset()
    {
        surfaceArea = otherArea = 0;
        painted.clear();
    }
    double surfaceArea = 0, otherArea = 0;
    std::map<QString, double> painted; // class and object name -> area

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() != m_window)
            return false;
        const double a = areaOf(static_cast<QPaintEvent*>(e)->region());
        (qobject_cast<Surface*>(w) ? surfaceArea : otherArea) += a;
        painted[QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName()] += a;
        return false;
    }

private:
    QWidget* m_window;
};

// A running activity: the window whose cost is measured (kept alive by
// `owner`), started by `start` once shown at its size.
struct Running {
    std::shared_ptr<QObject> owner;
    QWidget* window = nullptr;
    std::function<void()> start;
};

template <class T>
T* child(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("no %s", qPrintable(name));
    return c;
}

void click(QWidget* w, const char* name) { child<QPushButton>(w, QString::fromLatin1(name))->click(); }

template <class W>
Running activityWindow(const char* name, std::function<void(W*)> start)
{
    auto w = std::make_shared<W>(*activityInfo(QString::fromUtf8(name)));
    W* raw = w.get();
    return {w, raw, [raw, start] { start(raw); }};
}

Running progressive()
{
    return activityWindow<ProgressiveWaveWindow>("Ondeprogressive1", [](ProgressiveWaveWindow* w) {
        child<QCheckBox>(w, QStringLiteral("Check4"))->setChecked(true);
        child<QCheckBox>(w, QStringLiteral("Check5"))->setChecked(true);
        click(w, "Command1");
    });
}

Running superposition()
{
    auto w = std::make_shared<SuperpositionWindow>();
    SuperpositionWindow* raw = w.get();
    return {w, raw, [raw] { click(raw, "Command5"); }};
}

Running eigenmodes()
{
    return activityWindow<EigenmodesWindow>("Harmoniques", [](EigenmodesWindow* w) {
        for (int n = 2; n <= 5; ++n)
            child<ScrollBar>(w, QStringLiteral("amplitudescroll(%1)").arg(n))->setValue(50 + 10 * n);
        child<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(true); // the sum
        w->screenPressed(6, child<Surface>(w, QStringLiteral("Ecran(6)"))->scaleWidth() / 3);
        w->switchPressed(0); // the oscilloscope on
    });
}

// The near scene on its nearly circular orbit (it never lands).
Running satellites()
{
    auto intro = std::make_shared<SatellitesIntroWindow>(*activityInfo(QStringLiteral("Gravintro")));
    SatelliteSceneWindow* scene = intro->openNearScene();
    return {intro, scene, [scene] {
                ScriptedDialogs typed;
                typed.texts = {QStringLiteral("7.3038")};
                scene->changeSpeed();
                click(scene, "Action");
            }};
}

// Fired at 6419 m/s: round and round the Earth, the arrow carried.
Running freeFall()
{
    return activityWindow<FreeFallWindow>("satellitechutelibre1", [](FreeFallWindow* w) {
        child<ScrollBar>(w, QStringLiteral("ascvit"))->setValue(1125);
        w->showArrow();
        w->fireOrStop();
    });
}

// The marks and the stopwatch shown, the ball bouncing on the table edges, pulled.
Running inertia()
{
    return activityWindow<InertiaWindow>("Inertie1", [](InertiaWindow* w) {
        child<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(true);
        child<QCheckBox>(w, QStringLiteral("Check2"))->setChecked(true);
        w->forcePressed(QPointF(70 + 40, 70 + 25));
    });
}

Running reaction()
{
    return activityWindow<ReactionWindow>("Equilibrechimique1", [](ReactionWindow* w) {
        for (int k = 1; k <= 4; ++k)
            child<QCheckBox>(w, QStringLiteral("CourbeCheck(%1)").arg(k))->setChecked(true);
        click(w, "simuboutton");
    });
}

template <class W>
Running thermostatted(const char* name)
{
    return activityWindow<W>(name, [](W* w) { w->temperatureChanged(100); });
}

// A run of 100000 nuclei over the window's own duration and half-life.
Running decay()
{
    return activityWindow<DecayWindow>("désintégration", [](DecayWindow* w) {
        child<QLineEdit>(w, QStringLiteral("Text3"))->setText(QStringLiteral("100000"));
        click(w, "Command2");
        click(w, "Command1");
    });
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The bounding box of the pixels that differ between two images of one size.
QRect changedBox(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.rect();
    int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void BM_userCost(benchmark::State& state, Running (*make)(), QSize size)
{
    ScriptedDialogs script;
    Running r = make();
    if (auto* suite = qobject_cast<SuiteWindow*>(r.window))
        suite->load();
    r.window->showNormal();
    r.window->resize(size);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    r.start();

    std::vector<Timer*> timers;
    for (Timer* t : r.window->findChildren<Timer*>())
        timers.push_back(t);
    int ticks = 0;
    for (Timer* t : timers)
        QObject::connect(t, &Timer::tick, r.window, [&ticks] { ++ticks; });
    std::vector<Surface*> surfaces;
    double surfacePx = 0;
    for (Surface* s : r.window->findChildren<Surface*>())
        if (s->isVisible()) {
            surfaces.push_back(s);
            surfacePx += double(s->width()) * s->height();
        }

    PaintCounter paints(r.window);
    runFor(300); // the first showing and a few ticks, not counted
    double cpuMs = 0;
    for (auto _ : state) {
        paints.reset();
        ticks = 0;
        const double before = processCpuMs();
        runFor(1000);
        cpuMs = processCpuMs() - before;
        state.SetIterationTime(cpuMs / 1e3);
    }
    const int ticksRun = ticks;
    const int ticked = std::max(1, ticks);
    const double surfaceArea = paints.surfaceArea;
    const double otherArea = paints.otherArea;
    const auto painted = paints.painted;

    // What really changed: each surface as shown (drawing, scene objects and
    // labels), grabbed whole before and after single ticks, each timer in turn.
    double changedPx = 0;
    int changedTicks = 0;
    for (int i = 0; i < 4; ++i)
        for (Timer* t : timers) {
            if (!t->isTicking())
                continue;
            std::vector<QImage> before;
            for (Surface* s : surfaces)
                before.push_back(s->grab().toImage());
            t->fire();
            for (size_t k = 0; k < surfaces.size(); ++k) {
                const QRect box = changedBox(before[k], surfaces[k]->grab().toImage());
                const double dpr = surfaces[k]->devicePixelRatioF(); // grabbed pixels per widget pixel
                changedPx += box.width() * box.height() / (dpr * dpr);
            }
            ++changedTicks;
            QApplication::processEvents(); // the paints this tick asked for
        }

    // The floor: as many ticks as ran in the second, fired with no paint delivered.
    double floorMs = 0;
    {
        const double before = processCpuMs();
        int fired = 0;
        for (int i = 0; i < 20; ++i)
            for (Timer* t : timers)
                if (t->isTicking()) {
                    t->fire();
                    ++fired;
                }
        floorMs = fired > 0 ? (processCpuMs() - before) / fired * ticksRun : 0;
        QApplication::processEvents();
    }

    state.counters["ticks"] = ticksRun;
    state.counters["cpu_pct"] = cpuMs / 10.0;
    state.counters["floor_ms"] = floorMs;
    state.counters["surface_area"] = surfacePx > 0 ? surfaceArea / surfacePx / ticked : 0;
    state.counters["changed_area"] = surfacePx > 0 && changedTicks > 0 ? changedPx / surfacePx / changedTicks : 0;
    state.counters["other_area"] = otherArea / (double(r.window->width()) * r.window->height()) / ticked;
    bench::setBudgetMs(state, std::max(kBudgetMsPerSecond, 2 * floorMs));
    if (qEnvironmentVariableIsSet("SORAVEL_BENCH_PAINTS")) {
        for (const auto& [name, area] : painted)
            std::printf("  %-50s %10.0f px/tick\n", qPrintable(name), area / ticked);
    }
    r.window->hide();
}

struct Size {
    const char* name;
    QSize size;
};
constexpr Size kSizes[] = {{"1016x691", {1016, 691}}, {"1920x1080", {1920, 1080}}, {"3840x2160", {3840, 2160}}};

struct Entry {
    const char* name;
    Running (*make)();
};
const Entry kActivities[] = {
    {"waves/progressive", progressive},
    {"waves/superposition", superposition},
    {"waves/eigenmodes", eigenmodes},
    {"gravitation/satellites", satellites},
    {"gravitation/free_fall", freeFall},
    {"gravitation/inertia", inertia},
    {"matter/reaction", reaction},
    {"matter/gas", [] { return thermostatted<GasWindow>("bulle"); }},
    {"matter/piston", [] { return thermostatted<PistonWindow>("piston"); }},
    {"matter/decay", decay},
};

const bool kRegistered = [] {
    for (const Entry& a : kActivities)
        for (const Size& s : kSizes)
            benchmark::RegisterBenchmark((std::string(a.name) + "_user_cost/" + s.name).c_str(), BM_userCost,
                                         a.make, s.size)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
