/*
 * Wraps the engine slider on its own object as a whole-number percentage. OnWake sets the range
 * and subscribes, user changes go out through the component's own event, and SetPercent writes a
 * checked value in.
 */
#include "app/ui/sliders/KavuSlider.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::Sliders {

void KavuSlider::OnWake() {
    _slider = SceneObject().FindComponent<Platform::UI::Slider>();
    if (!_slider) {
        throw Core::Utils::Logs::KavuException("Slider component not found").SetData("Origin", SceneObject().Name());
    }
    // The range is set before subscribing, so a value change it causes is not passed on to
    // listeners.
    _slider->SetMaxValue(static_cast<float>(MaxValue));
    _slider->SetMinValue(0.0f);
    _slider->ValueChanged().Subscribe(Platform::Engine::BindWeak(this, &KavuSlider::OnSliderChanged));
}

void KavuSlider::OnDestroy() {
    _slider.reset();
}

void KavuSlider::OnSliderChanged(float value) {
    // The cast drops the fraction instead of rounding: 41.9 is reported as 41.
    _valueChanged.Raise(static_cast<std::int32_t>(value));
}

void KavuSlider::SetPercent(std::int32_t percent) {
    // Both ends are valid: 0 and 100 pass, -1 and 101 throw.
    if (percent < 0 || percent > MaxValue) {
        throw Core::Utils::Logs::KavuException("Percent must be between 0 and 100").SetData("Percent", percent);
    }
    if (!_slider) {
        throw Platform::Engine::MissingReferenceError("The slider of " + SceneObject().Name() + " is gone");
    }
    _slider->SetValue(static_cast<float>(percent));
}

}  // namespace Kavu::Brask::Application::UI::Sliders
