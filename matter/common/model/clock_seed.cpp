/*
 * Gives the time of day in seconds from a replaceable clock, or from the system's local time when
 * none is set.
 */
#include "matter/common/model/clock_seed.h"

#include <ctime>
#include <utility>

namespace soravel::matter {

namespace {

std::function<std::uint64_t()>& clock()
{
    static std::function<std::uint64_t()> c;
    return c;
}

std::uint64_t systemSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Widened before multiplying; 10:02:05 gives 36000 + 120 + 5 = 36125.
    return std::uint64_t(local.tm_hour) * 3600 + std::uint64_t(local.tm_min) * 60 + std::uint64_t(local.tm_sec);
}

} // namespace

std::uint64_t secondsSinceMidnight() { return clock() ? clock()() : systemSeconds(); }

std::function<std::uint64_t()> setClock(std::function<std::uint64_t()> c)
{
    return std::exchange(clock(), std::move(c));
}

} // namespace soravel::matter
