#include "core/utils/GlobalRandom.h"

#include "platform/engine/Random.h"

namespace Kavu::Brask::Core::Utils {

std::int32_t GlobalRandom::Next(std::int32_t maxValue) {
    const float r = Platform::Engine::Random::Value();
    // r is at most 1 - 2^-24 (the engine never returns 1.0), so for the bounds the game uses the single-precision
    // product truncates to at most maxValue - 1: Next(100) + 1 stays a roll of 1 to 100.
    return static_cast<std::int32_t>(r * static_cast<float>(maxValue));
}

float GlobalRandom::Next(float maxValue) {
    return Platform::Engine::Random::Value() * maxValue;
}

bool GlobalRandom::IsLucky(std::int32_t percent) {
    const float r = Platform::Engine::Random::Value();
    const std::int32_t roll = static_cast<std::int32_t>(r * 100.0f) + 1;
    return roll <= percent;
}

}  // namespace Kavu::Brask::Core::Utils
