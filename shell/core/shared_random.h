#pragma once
// The suite's one pseudo-random generator of reals uniform in [0, 1).
// It starts from a fixed seed, so that every run draws the same sequence until
// an activity reseeds it from the clock; every activity draws from this one
// object, in the order its own rules state.

#include <cstdint>
#include <random>

namespace soravel {

class SharedRandom {
public:
    static constexpr std::uint64_t kStartSeed = 20030201u;

    SharedRandom() : m_engine(kStartSeed) {}

    // Next real in [0, 1), built by hand from the top 53 bits so that the
    // sequence is the same with every standard library.
    double next()
    {
        return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
    }

    // Restart the sequence from a seed (the activities pass seconds since midnight).
    void reseed(std::uint64_t seed) { m_engine.seed(seed); }

    // Back to the start-of-suite sequence.
    void reset() { m_engine.seed(kStartSeed); }

private:
    std::mt19937_64 m_engine;
};

// The suite-wide instance.
SharedRandom& sharedRandom();

} // namespace soravel
