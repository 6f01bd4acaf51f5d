#include "app/ui/fatal_errors/FatalErrorScreenController.h"

#include "app/ui/buttons/ButtonClick.h"
#include "core/utils/logs/GameLog.h"
#include "platform/async/Cancellation.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::FatalErrors {

void FatalErrorScreenController::OnWake() {
    KavuComponent::OnWake();
    _screen = SceneObject().FindComponent<Screens::ScreenController>();
}

void FatalErrorScreenController::OnDestroy() {
    _screen.reset();
    _replayButton.reset();
    KavuComponent::OnDestroy();
}

Platform::Async::Task<> FatalErrorScreenController::AwaitReplayAsync() {
    if (!_screen || !_replayButton) {
        throw Platform::Engine::InvalidOperationError("The fatal-error screen has no screen or no replay button");
    }
    // Held for the whole wait: the component drops its references when it is destroyed meanwhile.
    const auto screen = _screen;
    const auto replayButton = _replayButton;
    Core::Utils::Logs::GameLog::Record(SceneObject().Path(), ShownVerb);
    co_await screen->ShowAsync(true);
    const Buttons::ButtonClick click = co_await replayButton->AwaitClickAsync(true);
    // Nothing here cancels the button, so Canceled means a newer wait took it over (a second fatal line): that
    // wait owns the screen and the one press, and reading this one as a press would restart without any.
    if (click == Buttons::ButtonClick::Canceled) {
        throw Platform::Async::OperationCanceled();
    }
    co_await screen->ShowAsync(false);
}

}  // namespace Kavu::Brask::Application::UI::FatalErrors
