#include "shell/forms/timer.h"

#include <algorithm>

#include "shell/core/simd_state.h"

namespace soravel {

namespace {
bool g_held = false;
int g_ticks = 0; // ticks running, one inside another when a tick shows a box
} // namespace

void Timer::holdAll(bool held) { g_held = held; }

Timer::Timer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The window was repainted since the last tick: Qt's raster code may
        // have left the vector unit slow for the tick's arithmetic.
        cleanSimdState();
        runTick();
    });
}

bool Timer::inTick() { return g_ticks > 0; }

void Timer::runTick()
{
    ++g_ticks;
    struct Done {
        ~Done() { --g_ticks; }
    } done;
    emit tick();
}

void Timer::setInterval(int ms)
{
    m_interval = std::clamp(ms, 0, 65535);
    sync();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    sync();
}

void Timer::sync()
{
    if (m_enabled && m_interval > 0 && !g_held) {
        if (!m_timer.isActive() || m_timer.interval() != m_interval)
            m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

} // namespace soravel
