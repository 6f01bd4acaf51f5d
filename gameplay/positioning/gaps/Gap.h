#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Gaps {

// A signed distance along the path from a person to a target, positive ahead in the person's direction.
class Gap {
public:
    static constexpr float ChangeThreshold = 1e-6F;

    explicit Gap(float value) : _value(value) {}

    float Value() const { return _value; }
    // A value within 1e-6 of the stored one keeps the old value and raises nothing.
    void SetValue(float value);

    Platform::Engine::EventView<> Changed() { return Platform::Engine::EventView(_changed); }

    static bool AreEqual(float left, float right);

    std::string ToString() const;

private:
    float _value;
    Platform::Engine::Event<> _changed;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
