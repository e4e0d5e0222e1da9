// The progressive wave's animation tick and the string view's repaint.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "shell/drawing/surface.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/progressive_window.h"

using namespace soravel;

namespace {

// 100 marks, both tags, both traces, a running sinusoid.
struct WaveBench {
    ScriptedDialogs script;
    ProgressiveWaveWindow w{*activityInfo(QStringLiteral("Ondeprogressive1"))};
    explicit WaveBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        waves::stringSettings().nombrereperes = 100;
        w.layOutString();
        w.findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true);
        w.findChild<QCheckBox*>(QStringLiteral("Check5"))->setChecked(true);
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
};

void BM_tick(benchmark::State& state)
{
    WaveBench b(QSize(1024, 768));
    for (auto _ : state)
        b.w.step();
    bench::setBudgetMs(state, 0.3);
}

void BM_repaint(benchmark::State& state, QSize size)
{
    WaveBench b(size);
    // The view painted as the toolkit paints it after a tick (backing image,
    // grid, marks, tags), into an image allocated once.
    auto* view = b.w.findChild<Surface*>(QStringLiteral("Ecran"));
    QImage target(view->size() * view->devicePixelRatio(), QImage::Format_RGB32); // an opaque window's backing store
    target.setDevicePixelRatio(view->devicePixelRatio());
    for (auto _ : state) {
        b.w.step();
        view->render(&target);
    }
    state.counters["view_px"] = double(view->width()) * view->height();
    bench::setBudgetMs(state, 4.0);
}

} // namespace

BENCHMARK(BM_tick)->Name("waves/progressive_tick")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_repaint, uhd, QSize(3840, 2160))->Name("waves/progressive_repaint/3840x2160")->Unit(benchmark::kMillisecond);
