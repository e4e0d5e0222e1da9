#pragma once
// The seed the gas windows give the shared generator at load: the seconds
// since midnight, local time, so that two openings scatter differently. Tests
// set the clock to make an opening repeatable.

#include <cstdint>
#include <functional>

namespace soravel::matter {

// Seconds since local midnight, 0 to 86399, from the clock in force.
std::uint64_t secondsSinceMidnight();

// Replaces the clock (an empty function restores the system's) and returns
// the one it replaces, to put back.
std::function<std::uint64_t()> setClock(std::function<std::uint64_t()> clock);

} // namespace soravel::matter
