#pragma once
// Whether the vector unit's upper halves are in use, as the processor itself
// records it: painting through Qt leaves them so, and the arithmetic after it
// then runs many times slower (see shell/core/simd_state.h).

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "shell/core/simd_state.h"

namespace soravel::test {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Whether the AVX registers' upper halves are in use (bit 2 of XINUSE, which
// XGETBV reads with ECX = 1), and whether this processor tells it.
__attribute__((target("xsave"))) inline bool upperHalvesInUse() { return (_xgetbv(1) & 4) != 0; }
// ... and tells them clean once cleared (some processors may report them in
// use whatever their state).
inline bool upperHalvesReadable()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || (a & 4) == 0)
        return false;
    cleanSimdState();
    return !upperHalvesInUse();
}
#else
inline bool upperHalvesInUse() { return false; }
inline bool upperHalvesReadable() { return false; }
#endif

} // namespace soravel::test
