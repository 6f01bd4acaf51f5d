#pragma once

#include <cstdint>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {

// The game's random source: one generator per engine, seeded from the options.
class Random {
public:
    // In [0, 1), never 1.0: 24 random bits times 2^-24, unless a test queued a value.
    static float Value() { return HeadlessEngine::Current().RandomSource().Value(); }
    // In [0, n); n must be greater than zero. One generator step.
    static std::int32_t Int(std::int32_t n) { return HeadlessEngine::Current().RandomSource().Int(n); }
    // Seeds a "fresh generator per call". One generator step.
    static std::uint64_t NewSeed() { return HeadlessEngine::Current().RandomSource().NewSeed(); }
    // 128 random bits. Two generator steps.
    static RandomKey Key() { return HeadlessEngine::Current().RandomSource().NewKey(); }
};

}  // namespace Kavu::Platform::Engine
