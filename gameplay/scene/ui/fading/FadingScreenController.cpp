/*
 * Fades the scene's cover in and out, each task ending with its one-second tween. Showing means
 * covering the scene: GameOverPresenter awaits ShowAsync before it starts a load.
 */
#include "gameplay/scene/ui/fading/FadingScreenController.h"

#include "animation/utils/UiGroupExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Kavu::Brask::Gameplay::UI::Fading {

using Core::Animations::Utils::UiGroupExtensions;

void FadingScreenController::OnWake() {
    _uiGroup = SceneObject().FindComponent<Platform::UI::UiGroup>();
    // An object without a UiGroup fails on waking, not at its first fade.
    if (!_uiGroup) {
        throw Core::Utils::Logs::KavuException("UiGroup component not found").SetData("source", *this);
    }
    _uiGroup->SetAlpha(1.0f);
}

void FadingScreenController::OnDestroy() {
    _uiGroup.reset();
}

Platform::Async::Task<> FadingScreenController::ShowAsync() {
    // The fade is given this component, not the cached group, which only OnWake uses.
    const auto fade = UiGroupExtensions::FadeIn(this, FadeDuration);
    co_await Platform::Tween::ToTask(fade);
}

Platform::Async::Task<> FadingScreenController::HideAsync() {
    const auto fade = UiGroupExtensions::FadeOut(this, FadeDuration);
    co_await Platform::Tween::ToTask(fade);
}

}  // namespace Kavu::Brask::Gameplay::UI::Fading
