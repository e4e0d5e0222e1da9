// Costs of the satellite scenes: one tick of both scenes at once (the discs,
// the trail points, the read-outs, the Earth marker) and a scene's repaint
// (its background picture, the orbit reset, the disc),
// each beside its floor (the model alone, nothing drawn).
#include <QApplication>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "gravitation/satellites/model/satellite_model.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/drawing/surface.h"

using namespace soravel;

namespace {

constexpr double kTickBudgetMs = 0.3;
constexpr double kRepaintBudgetMs = 4.0;

// Both scenes open at `size`: near the Earth on its nearly circular orbit
// (7.3038 km/s typed, it never lands), far from the Earth on its first ellipse.
struct SatellitesBench {
    ScriptedDialogs script;
    SatellitesIntroWindow intro{*activityInfo(QStringLiteral("Gravintro"))};
    SatelliteSceneWindow* near = nullptr;
    SatelliteSceneWindow* far = nullptr;
    explicit SatellitesBench(QSize size)
    {
        near = intro.openNearScene();
        far = intro.openFarScene();
        for (SatelliteSceneWindow* scene : {near, far}) {
            scene->showNormal();
            scene->resize(size);
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        script.texts = {QStringLiteral("7.3038")};
        near->changeSpeed();
    }
};

void BM_tick(benchmark::State& state)
{
    SatellitesBench b(QSize(1016, 711));
    for (auto _ : state) {
        b.near->step();
        b.far->step();
    }
    bench::setBudgetMs(state, kTickBudgetMs);
}

void BM_tickFloor(benchmark::State& state)
{
    satellites::SatelliteState near, far;
    satellites::load(near, satellites::Scene::Near, 743, 615);
    satellites::load(far, satellites::Scene::Far, 743, 615);
    satellites::acceptSpeed(near, "7.3038");
    satellites::resetOrbit(near);
    for (auto _ : state) {
        satellites::tick(near);
        satellites::tick(far);
        benchmark::DoNotOptimize(near.xcourant + far.xcourant);
    }
    bench::setBudgetMs(state, kTickBudgetMs);
}

// The paint step of a scene: its background picture, the orbit reset and
// the disc at the launch point.
void BM_repaint(benchmark::State& state, bool near)
{
    SatellitesBench b(QSize(3840, 2160));
    SatelliteSceneWindow* scene = near ? b.near : b.far;
    auto* view = scene->findChild<Surface*>(QStringLiteral("Picture1"));
    for (auto _ : state) {
        scene->requestPaint();
        benchmark::DoNotOptimize(view->image().constBits());
    }
    state.counters["surface_px"] = double(view->image().width()) * view->image().height();
    bench::setBudgetMs(state, kRepaintBudgetMs);
}

void BM_repaintFloor(benchmark::State& state)
{
    satellites::SatelliteState far;
    satellites::load(far, satellites::Scene::Far, 743, 615);
    for (auto _ : state) {
        satellites::resetOrbit(far);
        benchmark::DoNotOptimize(far.orbite.excentricite);
    }
    bench::setBudgetMs(state, kRepaintBudgetMs);
}

} // namespace

BENCHMARK(BM_tick)->Name("gravitation/satellite_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("gravitation/satellite_tick/floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_repaint, near, true)->Name("gravitation/satellite_repaint/near/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_repaint, far, false)->Name("gravitation/satellite_repaint/far/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_repaintFloor)->Name("gravitation/satellite_repaint/floor")->Unit(benchmark::kMillisecond);
