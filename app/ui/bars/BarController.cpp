/*
 * Shows a value on two sliders: Less stands at the current value and Greater at that value plus
 * the delta, so the gap between them is the change. ShowDeltaAnimated remembers the last value and
 * delta, and its next call first lets Less fill the old gap before a new one grows. SetValue and
 * ShowDelta move the sliders at once and leave that memory untouched.
 */
#include "app/ui/bars/BarController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Application::UI::Bars {

namespace {

// Only increases can be shown; a delta of 0 passes and puts both sliders at the same place.
void ThrowIfNegative(const Core::Utils::Values::ValueChange& valueChanged) {
    if (valueChanged.Delta() < 0) {
        throw Platform::Engine::NotImplementedError("The method or operation is not implemented.");
    }
}

}  // namespace

void BarController::OnDestroy() {
    _greaterSlider.reset();
    _lessSlider.reset();
}

Platform::UI::Slider& BarController::Greater() const {
    if (!_greaterSlider) {
        throw Platform::Engine::MissingReferenceError("The greater slider of " + SceneObject().Name() + " is not set");
    }
    return *_greaterSlider;
}

Platform::UI::Slider& BarController::Less() const {
    if (!_lessSlider) {
        throw Platform::Engine::MissingReferenceError("The less slider of " + SceneObject().Name() + " is not set");
    }
    return *_lessSlider;
}

void BarController::SetValue(const Core::Utils::Values::IValue& value) {
    // Both sliders are fetched before the first is changed, so a missing one throws with neither
    // moved.
    for (auto* slider : {&Greater(), &Less()}) {
        slider->SetMaxValue(static_cast<float>(value.MaxValue()));
        slider->SetValue(static_cast<float>(value.CurrentValue()));
    }
}

void BarController::ShowDelta(const Core::Utils::Values::ValueChange& valueChanged) {
    ThrowIfNegative(valueChanged);
    Greater().SetMaxValue(static_cast<float>(valueChanged.MaxValue()));
    Greater().SetValue(static_cast<float>(valueChanged.CurrentValue() + valueChanged.Delta()));
    Less().SetValue(static_cast<float>(valueChanged.CurrentValue()));
}

Platform::Async::Task<> BarController::ShowDeltaAnimated(Core::Utils::Values::ValueChange valueChanged,
                                                         float duration) {
    ThrowIfNegative(valueChanged);
    if (valueChanged.CurrentValue() == _currentLessValue) {
        co_return;
    }
    // Stored before the first await, so a repeated call with the same value returns at once even
    // while this animation runs.
    _currentLessValue = valueChanged.CurrentValue();
    // After a call with value 3 and delta 1, Greater stands at 4. A next call with value 4 and
    // delta 1 fills Less from 3 to 4, punches the bar, then grows Greater from 4 to 5.
    if (_unAppliedDelta > 0) {
        const auto fill = Platform::Tween::SliderTo(Less(), static_cast<float>(_currentLessValue), duration);
        co_await fill->ToTask();
        const auto punch = Platform::Tween::PunchScale(Transform(), Platform::Engine::Vector3::Up(), 0.3f, 10, 1.0f);
        co_await punch->ToTask();
    }
    // Puts both sliders on the current value, so that Greater grows from there; with no earlier
    // delta to fill, this is a jump.
    SetValue(valueChanged);
    _unAppliedDelta = valueChanged.Delta();
    const auto grow =
        Platform::Tween::SliderTo(Greater(), static_cast<float>(_currentLessValue + _unAppliedDelta), duration);
    co_await grow->ToTask();
}

}  // namespace Kavu::Brask::Application::UI::Bars
