#pragma once
// The toolkit's timer: interval 1 to 65535 ms (0 never ticks) and an enabled
// flag. Ticks run on the interface thread; a late tick is dropped, never
// doubled. fire() runs one tick synchronously, for tests and benchmarks.

#include <QObject>
#include <QTimer>

#include "shell/core/simd_state.h"

namespace soravel {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // True when the timer would tick on its own (enabled and interval > 0).
    bool isTicking() const { return m_enabled && m_interval > 0; }
    // While held, a timer started or changed does not tick on its own; fire()
    // still ticks.
    // Drivers that replay a stream of user events hold them, so that a run
    // does not depend on how fast the machine is.
    static void holdAll(bool held);
    void fire()
    {
        cleanSimdState();
        runTick();
    }
    // Whether a tick of some timer is running now (what a tick changes is
    // never said to a screen reader: no flooding).
    static bool inTick();

signals:
    void tick();

private:
    void runTick();
    void sync();
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace soravel
