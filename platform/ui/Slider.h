#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Kavu::Platform::Engine {
class SceneObject;
}

namespace Kavu::Platform::UI {

// A value between a minimum and a maximum. A change of the value raises ValueChanged, whoever makes it; only
// SetValue is recorded, so a tween's frames stay out of the log.
class Slider : public Engine::Component {
public:
    // Set by content: the rectangle that shows the filled part, whose image a bar may tint. Held weakly, as the
    // slider does not own it.
    std::weak_ptr<Engine::SceneObject> fillRect;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    float Value() const { return _value; }
    // Clamped to [MinValue, MaxValue].
    void SetValue(float value);
    void WriteValue(float value);

    Engine::EventView<float> ValueChanged() { return Engine::EventView(_valueChanged); }

private:
    float Clamp(float value) const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    Engine::Event<float> _valueChanged;
};

}  // namespace Kavu::Platform::UI
