#pragma once
// The fixture of the two thermostatted scenes' window tests (the gas and the
// piston): the clock fixed before the window loads (so the scatter is known),
// the scene recorded, and the user's means: a tick, the bar, the caption.
#include <QLabel>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "matter/common/model/clock_seed.h"
#include "shell/data/data_table.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/window_fixture.h"

namespace soravel::test {

// The clock set before the window loads; the one before it restored after.
using FixedClock = matter::FixedClock;

template <class W>
struct ThermostatFixture : FixedClock, WindowFixture<W> {
    Surface* scene;
    ThermostatFixture(std::uint64_t seed, const QString& window, const QString& sceneName)
        : FixedClock(seed), WindowFixture<W>(window)
    {
        scene = &this->recorded(sceneName);
    }
    void tick() { this->template find<Timer>(QStringLiteral("Timer1"))->fire(); }
    QString caption() { return this->template find<QLabel>(QStringLiteral("temp"))->text(); }
    void setTemperature(int v) { this->template find<ScrollBar>(QStringLiteral("températu"))->setValue(v); }
    // The bar set to each of `temperatures` before a tick; the window's
    // record then, row by row, against the time (0.2 s a tick), the bar's
    // temperature and `third()` as the window stands after that tick. The
    // first difference, empty when none.
    template <class F>
    QString recordAfterTicks(std::initializer_list<int> temperatures, F&& third)
    {
        std::vector<std::array<double, 3>> expected;
        for (int v : temperatures) {
            setTemperature(v);
            tick();
            expected.push_back({0.2 * double(expected.size() + 1), double(v), third()});
        }
        const DataTable table = (*this)->dataTable();
        const DataSeries& record = table.series().at(0);
        if (record.rowCount() != expected.size())
            return QStringLiteral("%1 rows, %2 ticks").arg(record.rowCount()).arg(expected.size());
        for (size_t r = 0; r < expected.size(); ++r)
            for (size_t c = 0; c < 3; ++c)
                if (!(std::abs(record.number(r, c) - expected[r][c]) < 1e-9))
                    return QStringLiteral("row %1 column %2: %3, not %4")
                        .arg(r)
                        .arg(c)
                        .arg(record.number(r, c))
                        .arg(expected[r][c]);
        return {};
    }
    // "Quitter" answered Cancel, then OK, on the shown window: whether it was
    // still open after each answer.
    std::pair<bool, bool> quitCancelThenOk()
    {
        this->script.answers = {Answer::Cancel, Answer::Ok};
        this->show();
        (*this)->quitAction()->trigger();
        const bool afterCancel = (*this)->isVisible();
        (*this)->quitAction()->trigger();
        return {afterCancel, (*this)->isVisible()};
    }
};

} // namespace soravel::test
