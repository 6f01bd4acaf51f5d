#pragma once

#include <cstdint>
#include <memory>

#include "core/di/KavuComponent.h"
#include "core/utils/values/IValue.h"
#include "core/utils/values/ValueChange.h"
#include "platform/async/Task.h"
#include "platform/ui/Slider.h"

namespace Kavu::Brask::Application::UI::Bars {

// Two sliders over one bar: the less slider shows the current value, the greater one the value after the pending
// change. The animated path remembers what it showed last; the instant calls leave that memory alone.
class BarController : public Core::DI::Components::KavuComponent {
public:
    std::shared_ptr<Platform::UI::Slider> _greaterSlider;
    std::shared_ptr<Platform::UI::Slider> _lessSlider;

    void SetValue(const Core::Utils::Values::IValue& value);
    // A negative delta throws NotImplementedError.
    void ShowDelta(const Core::Utils::Values::ValueChange& valueChanged);
    // A negative delta faults the task with NotImplementedError.
    Platform::Async::Task<> ShowDeltaAnimated(Core::Utils::Values::ValueChange valueChanged, float duration);

    void OnDestroy() override;

private:
    Platform::UI::Slider& Greater() const;
    Platform::UI::Slider& Less() const;

    std::int32_t _unAppliedDelta = 0;
    std::int32_t _currentLessValue = 0;
};

}  // namespace Kavu::Brask::Application::UI::Bars
