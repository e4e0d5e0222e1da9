// Cost of opening each activity of the catalogue for the first time: a new
// window made by the row's factory over the home window, its load step, its
// showing (the layer's paint event, then Qt's first paint of the window and
// its surfaces), at the design size and at 3840 x 2160. Beside each, its
// floor: the same window made and loaded, never shown nor painted.
//
// Every iteration opens a new window; deleting it (and whatever it left for
// deferred deletion) is outside the timed region. Timers are held, so that an
// animation started by a load step never ticks inside the figure, and the
// dialogs are scripted (an empty queue answers Cancel), so nothing blocks.
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <string>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "shell/forms/timer.h"

using namespace soravel;

namespace {

constexpr double kOpeningBudgetMs = 150.0;

// The catalogue's rows by the window each opens, in the home window's order.
// Benchmarks are registered before the application exists (the catalogue
// needs it), so the rows are named here; every run checks them against the
// catalogue and fails when a row was added, removed or renamed.
const char* const kRows[] = {
    "Equilibrechimique1", "bulle",          "piston",    "Ondeprogressive1", "Bancoptique1",  "Inertie1",
    "satellitechutelibre1", "additionsinus1", "Gravintro", "Harmoniques",      "désintégration",
};

enum class Opening { Design, Uhd, Floor };

// How the bench's rows differ from the catalogue's; empty when they agree.
QString rowsMismatch(const std::vector<CatalogueEntry>& entries)
{
    QStringList catalogue, named;
    for (const CatalogueEntry& e : entries)
        catalogue << e.windowName;
    for (const char* row : kRows)
        named << QString::fromUtf8(row);
    if (catalogue == named)
        return {};
    return QStringLiteral("the catalogue's rows are %1, the bench names %2")
        .arg(catalogue.join(QLatin1Char(' ')), named.join(QLatin1Char(' ')));
}

// Counts the paint events Qt sends a window.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The window's size when shown: its design size with its menu bar (as a
// window at design size opens on a 1024 x 768 screen), or 3840 x 2160.
QSize shownSize(const SuiteWindow& w, Opening opening)
{
    if (opening == Opening::Uhd)
        return {3840, 2160};
    const QSizeF design = w.form()->designTwips() / kTwipsPerPixel;
    const int menu = w.menuBar() && !w.menuBar()->actions().isEmpty() ? w.menuBar()->sizeHint().height() : 0;
    return design.toSize() + QSize(0, menu);
}

// Shows a loaded window over its opener as SuiteWindow::showOverOpener does,
// at `size` rather than at the screen's (the offscreen screen is 800 x 600),
// and returns once Qt painted it: the expose of the new window paints it
// while the events are processed; should it not, a synchronous repaint does.
void showAndPaint(SuiteWindow& w, QSize size, PaintCounter& counter, benchmark::State& state)
{
    w.setWindowModality(Qt::ApplicationModal);
    w.resize(size);
    w.show();
    w.raise();
    w.activateWindow();
    w.requestPaint();
    for (int round = 0; round < 10 && counter.paints == 0; ++round) {
        QCoreApplication::sendPostedEvents(); // the layout's and the surfaces' pending paints
        QApplication::processEvents();
    }
    if (counter.paints == 0) {
        w.repaint();
        state.counters["forced_paints"].value += 1;
    }
    if (counter.paints == 0)
        state.SkipWithError("the window was never painted");
}

void BM_opening(benchmark::State& state, const char* row, Opening opening)
{
    ScriptedDialogs script;
    Timer::holdAll(true);
    const std::vector<CatalogueEntry> entries = catalogueEntries();
    if (const QString mismatch = rowsMismatch(entries); !mismatch.isEmpty()) {
        Timer::holdAll(false);
        state.SkipWithError(qPrintable(mismatch));
        return;
    }
    const QString window = QString::fromUtf8(row);
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const CatalogueEntry& e) { return e.windowName == window; });
    // The opener, shown at its design size as the suite starts.
    HomeWindow home(entries);
    home.resize(1016, 691);
    home.show();
    home.requestPaint();
    QApplication::processEvents();

    QSize size;
    state.counters["forced_paints"] = 0;
    for (auto _ : state) {
        PaintCounter counter;
        // As WindowSlot::open does at a first opening.
        QPointer<SuiteWindow> w = entry->make(&home);
        w->setOpener(&home);
        w->installEventFilter(&counter);
        w->load();
        if (opening != Opening::Floor) {
            showAndPaint(*w, shownSize(*w, opening), counter, state);
            size = w->size(); // as shown: the platform may have had its say
        }

        state.PauseTiming();
        benchmark::DoNotOptimize(counter.paints);
        delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        script.asked.clear();
        script.answers.clear();
        script.texts.clear();
        state.ResumeTiming();
    }
    Timer::holdAll(false);
    if (opening != Opening::Floor) {
        state.counters["width"] = size.width();
        state.counters["height"] = size.height();
    }
    bench::setBudgetMs(state, kOpeningBudgetMs);
}

[[maybe_unused]] const bool registered = [] {
    const std::pair<Opening, const char*> openings[] = {
        {Opening::Design, "design"}, {Opening::Uhd, "3840x2160"}, {Opening::Floor, "floor"}};
    for (const char* row : kRows)
        for (const auto& [opening, suffix] : openings) {
            const std::string name = std::string("opening/") + row + "/" + suffix;
            benchmark::RegisterBenchmark(name.c_str(), BM_opening, row, opening)->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace
