#pragma once
// The fixture of the two thermostatted scenes' window tests (the gas and the
// piston): the clock fixed before the window loads (so the scatter is known),
// the scene recorded, and the user's means: a tick, the bar, the caption.
#include <QLabel>
#include <cstdint>
#include <utility>

#include "matter/common/model/clock_seed.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/window_fixture.h"

namespace soravel::test {

// The clock set before the window loads, restored after.
struct FixedClock {
    explicit FixedClock(std::uint64_t s) { matter::setClock([s] { return s; }); }
    ~FixedClock() { matter::setClock({}); }
};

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
