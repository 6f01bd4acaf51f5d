/*
 * Keeps the two ends and the level of a ground stretch and derives its length.
 */
#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Continuous {

// A stretch of continuous ground between two items.
class GroundKey {
public:
    // The end must not lie before the start, or Length turns negative.
    GroundKey(float fromDistance, float toDistance, std::int32_t groundLevel)
        : _toDistance(toDistance), _fromDistance(fromDistance), _groundLevel(groundLevel) {}

    float FromDistance() const { return _fromDistance; }
    std::int32_t GroundLevel() const { return _groundLevel; }
    // From 10 to 14.5 gives 4.5.
    float Length() const { return _toDistance - _fromDistance; }

private:
    float _toDistance;
    float _fromDistance;
    std::int32_t _groundLevel;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Continuous
