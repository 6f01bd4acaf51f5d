/*
 * Drives a health bar through its slider and UI group. The group starts hidden; setting the
 * initial health loads the scale and value and fades it in, each later hit is animated, and hiding
 * fades it out again. The visible flag decides whether new initial health needs a fade. The slider
 * must be set before health is shown or updated, otherwise those calls fail with an exception.
 */
#include "persons/health/health/HealthDisplayController.h"

#include "animation/utils/UiGroupExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/scene/ui/Colors.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

namespace Tw = Platform::Tween;
using Core::Animations::Utils::UiGroupExtensions;

void HealthDisplayController::OnWake() {
    UiGroupExtensions::Hide(this);
}

void HealthDisplayController::OnDestroy() {
    // After this, a call that needs the slider throws instead of touching a released one.
    _healthSlider.reset();
}

Platform::UI::Slider& HealthDisplayController::Slider() const {
    if (!_healthSlider) {
        throw Core::Utils::Logs::KavuException("Health slider is not set").SetData("Origin", SceneObject().Name());
    }
    return *_healthSlider;
}

Platform::Async::Task<> HealthDisplayController::SetInitialHealthAsync(
    std::shared_ptr<const Core::Utils::Values::IValue> value) {
    auto& slider = Slider();
    slider.SetMaxValue(static_cast<float>(value->MaxValue()));
    slider.SetValue(static_cast<float>(value->CurrentValue()));
    // A bar already on show takes the new numbers without a second fade.
    if (_visible) {
        co_return;
    }
    // Set before the fade is awaited, so a call made during it returns above.
    _visible = true;
    const auto fade = UiGroupExtensions::FadeIn(this, FadeSeconds);
    co_await Tw::ToTask(fade);
}

void HealthDisplayController::UpdateCurrentHealth(std::int32_t currentHealth) {
    auto& slider = Slider();
    const auto fillRect = slider.fillRect.lock();
    // An expired fill rectangle and one without an image both end in the exception below.
    const auto fill = fillRect ? fillRect->FindComponent<Platform::UI::Image>() : nullptr;
    if (!fill) {
        throw Core::Utils::Logs::KavuException("Health slider has no fill image")
            .SetData("Origin", SceneObject().Name());
    }
    // Red takes 0.15 s and the way back to white another 0.15 s, so the flash lasts about 0.3 s.
    const auto tint = Tw::ColorTo(*fill, UI::Colors::Red(), ColorSeconds);
    // The image, not this component, decides whether the way back still runs.
    tint->OnComplete([weakFill = std::weak_ptr<Platform::UI::Image>(fill)] {
        if (const auto image = weakFill.lock(); image && image->IsAlive()) {
            Tw::ColorTo(*image, UI::Colors::White(), ColorSeconds);
        }
    });
    // The slide, the punch and the red tint start together; the slide is the longest at 0.25 s.
    const auto sequence = Tw::Sequence::Create();
    sequence->Append(Tw::SliderTo(slider, static_cast<float>(currentHealth), SliderSeconds))
        .Join(Tw::PunchScale(slider.Transform(), Platform::Engine::Vector3{0.0f, -1.0f, 0.0f}, PunchSeconds, 10, 1.0f))
        .Join(tint);
}

Platform::Async::Task<> HealthDisplayController::HideAsync() {
    const auto fade = UiGroupExtensions::FadeOut(this, FadeSeconds);
    co_await Tw::ToTask(fade);
    _visible = false;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
