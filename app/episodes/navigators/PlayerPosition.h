/*
 * Wraps a distance in its own type; the explicit constructor keeps a bare float from turning into
 * a position unnoticed.
 */
#pragma once

namespace Kavu::Brask::Application::Episodes::Navigators {

class PlayerPosition {
public:
    explicit PlayerPosition(float distance) : _distance(distance) {}

    // A new position at distance 0.
    static PlayerPosition Start() { return PlayerPosition(0.0F); }

    float Distance() const { return _distance; }

private:
    float _distance;
};

}  // namespace Kavu::Brask::Application::Episodes::Navigators
