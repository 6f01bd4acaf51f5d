/*
 * Plays the end screen from its appearance to its fade after the Continue click. The wake finds
 * the ScreenController on the same object, and ShowAsync then works through checked accessors,
 * which throw once destruction has released the references.
 */
#include "gameplay/scene/ui/the_end/TheEndScreenController.h"

#include "app/ui/menus/MenuOffer.h"

#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

void TheEndScreenController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
    // Failing at the wake reveals a badly assembled scene early, not at the story's end.
    if (!_screenController) {
        throw Core::Utils::Logs::KavuException("ScreenController component not found").SetData("source", *this);
    }
}

void TheEndScreenController::OnDestroy() {
    _destroyed.Cancel();
    _screenController.reset();
    _continueButton.reset();
}

Application::UI::Screens::ScreenController& TheEndScreenController::Screen() const {
    if (!_screenController) {
        throw Platform::Engine::MissingReferenceError("The screen of " + SceneObject().Name() + " is gone");
    }
    return *_screenController;
}

Application::UI::Buttons::KavuButtonController& TheEndScreenController::ContinueButton() const {
    if (!_continueButton) {
        throw Platform::Engine::MissingReferenceError("The continue button of " + SceneObject().Name() + " is not set");
    }
    return *_continueButton;
}

Platform::Async::Task<> TheEndScreenController::ShowAsync(bool value) {
    // Activated before Screen() is asked, since that needs the component found by OnWake.
    SceneObject().SetActive(true);
    co_await Screen().ShowAsync(value);
    // Counted from the end of the screen's own show, so 2000 ms pass after that has completed.
    co_await Platform::Async::Delay(ContinueDelayMs, _destroyed.Token());
    // Created before the offer is recorded and awaited only after it; keep this order.
    const auto continued = ContinueButton().AwaitClickAsync(true);
    Application::UI::Menus::MenuOffer(SceneObject(), Application::UI::Menus::MenuOffer::TheEnd)
        .Add(Application::UI::Menus::MenuOffer::Continue, ContinueButton())
        .Record();
    co_await continued;
    // The closing call passes false whatever `value` was.
    co_await Screen().ShowAsync(false);
}

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
