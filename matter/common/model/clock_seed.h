#pragma once
// The seed the gas windows give the shared generator at load: the seconds
// since midnight, local time, so that two openings scatter differently. Tests
// set the clock to make an opening repeatable.

#include <cstdint>
#include <functional>
#include <utility>

namespace soravel::matter {

// Seconds since local midnight, 0 to 86399, from the clock in force.
std::uint64_t secondsSinceMidnight();

// Replaces the clock (an empty function restores the system's) and returns
// the one it replaces, to put back.
std::function<std::uint64_t()> setClock(std::function<std::uint64_t()> clock);

// The clock fixed at `seconds` while this lives; the one before put back after.
class FixedClock {
public:
    explicit FixedClock(std::uint64_t seconds) : m_previous(setClock([seconds] { return seconds; })) {}
    ~FixedClock() { setClock(std::move(m_previous)); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::function<std::uint64_t()> m_previous;
};

} // namespace soravel::matter
