#pragma once
// Qt's raster painting (QImage::fill, QPainter on an image) returns with the
// upper halves of the AVX registers dirty on this platform's Qt 6.4, and from
// then on every scalar floating-point instruction of ours (SSE-encoded) pays
// a state transition against the VEX-encoded sine of the C library: 7007
// sines cost ~15 times as much as in a clean state. Clearing the upper
// halves once before a batch of arithmetic brings the cost back. A no-op
// where there is no AVX.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace soravel {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) inline void zeroUpperAvx() { _mm256_zeroupper(); }

inline void cleanSimdState()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        zeroUpperAvx();
}
#else
inline void cleanSimdState() {}
#endif

} // namespace soravel
