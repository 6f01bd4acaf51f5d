#pragma once

#include <cstdint>
#include <memory>

#include "core/di/KavuComponent.h"
#include "platform/engine/Event.h"
#include "platform/ui/Slider.h"

namespace Kavu::Brask::Application::UI::Sliders {

// A 0 to 100 slider reporting whole numbers.
class KavuSlider : public Core::DI::Components::KavuComponent {
public:
    static constexpr std::int32_t MaxValue = 100;

    // Throws KavuException "Percent must be between 0 and 100" (datum "Percent") outside 0 to 100.
    void SetPercent(std::int32_t percent);

    // The slider's new value, truncated.
    Platform::Engine::EventView<std::int32_t> ValueChanged() { return Platform::Engine::EventView(_valueChanged); }

    void OnWake() override;
    void OnDestroy() override;

private:
    void OnSliderChanged(float value);

    std::shared_ptr<Platform::UI::Slider> _slider;
    Platform::Engine::Event<std::int32_t> _valueChanged;
};

}  // namespace Kavu::Brask::Application::UI::Sliders
