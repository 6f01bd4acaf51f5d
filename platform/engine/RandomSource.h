#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace Kavu::Platform::Engine {

struct RandomKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend auto operator<=>(const RandomKey&, const RandomKey&) = default;
};

// The game's random source: one generator per engine, seeded from the options, and the exact values a test queues
// for Value() ahead of it.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _generator(seed) {}

    // In [0, 1), never 1.0: 24 random bits times 2^-24, unless a test queued a value.
    float Value();
    // In [0, n); n must be greater than zero. One generator step.
    std::int32_t Int(std::int32_t n);
    // One generator step.
    std::uint64_t NewSeed() { return _generator(); }
    // 128 random bits. Two generator steps.
    RandomKey NewKey();
    // Values served by Value() before the generator; each must lie in [0, 1), or none is queued.
    void Queue(const std::vector<float>& values);

private:
    std::mt19937_64 _generator;
    std::deque<float> _queued;
};

}  // namespace Kavu::Platform::Engine
