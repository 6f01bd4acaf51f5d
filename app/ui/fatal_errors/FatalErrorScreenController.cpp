#include "app/ui/fatal_errors/FatalErrorScreenController.h"

#include "core/utils/logs/GameLog.h"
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
    // Clicked or Canceled: either way the screen goes and the start-up runs again.
    co_await replayButton->AwaitClickAsync(true);
    co_await screen->ShowAsync(false);
}

}  // namespace Kavu::Brask::Application::UI::FatalErrors
