/*
 * Shows and hides the UI group on its own object through the group's alpha and touch flags. OnWake
 * finds the group and starts it hidden; later calls either fade it or jump straight to the end
 * state. Access to the group goes through Group(), which throws before wake and after destruction.
 */
#include "app/ui/screens/ScreenController.h"

#include "animation/utils/UiGroupExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::Screens {

using Core::Animations::Utils::UiGroupExtensions;

void ScreenController::OnWake() {
    _uiGroup = SceneObject().FindComponent<Platform::UI::UiGroup>();
    if (!_uiGroup) {
        throw Core::Utils::Logs::KavuException("UiGroup component not found").SetData("source", *this);
    }
    _uiGroup->SetInteractable(false);
    ShowInstant(false);
}

void ScreenController::OnDestroy() {
    _uiGroup.reset();
}

Platform::UI::UiGroup& ScreenController::Group() const {
    if (!_uiGroup) {
        throw Platform::Engine::MissingReferenceError("The UI group of " + SceneObject().Name() + " is gone");
    }
    return *_uiGroup;
}

// Both flags change together: an invisible group that still blocked touches would cover whatever
// lies behind it.
void ScreenController::SetTouchable(bool value) {
    Group().SetInteractable(value);
    Group().SetBlocksTouches(value);
}

Platform::Async::Task<> ScreenController::ShowAsync(bool value) {
    if (value) {
        const auto fade = UiGroupExtensions::FadeIn(this, FadeTime);
        co_await Platform::Tween::ToTask(fade);
        SetTouchable(true);
    } else {
        // Touches go off before the first suspension, so the screen is already deaf when the
        // caller gets the task back.
        SetTouchable(false);
        const auto fade = UiGroupExtensions::FadeOut(this, FadeTime);
        co_await Platform::Tween::ToTask(fade);
    }
}

void ScreenController::ShowInstant(bool value) {
    if (value) {
        Group().SetAlpha(1.0f);
        SetTouchable(true);
    } else {
        SetTouchable(false);
        Group().SetAlpha(0.0f);
    }
}

}  // namespace Kavu::Brask::Application::UI::Screens
