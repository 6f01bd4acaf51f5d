/*
 * Handles one tap on the TV set as an ordered sequence: input off, then the switch or the
 * cutscene, then the new state and a delayed return of input. The cutscene path leaves early and
 * skips the last two steps.
 */
#include "scenes/safe_spaces/tv_sets/TvSetChannelSwitcher.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

namespace Async = Kavu::Platform::Async;

TvSetChannelSwitcher::TvSetChannelSwitcher(
    std::shared_ptr<Gameplay::Timings::Input::Controllers::IUserInputController> userInputController,
    std::shared_ptr<ITvSetPresenter> tvSetPresenter,
    std::shared_ptr<ICutsceneScenarioProvider> cutsceneScenarioProvider,
    std::shared_ptr<Cutscenes::ICutscenePresenter> cutscenePresenter,
    std::shared_ptr<Menus::Main::Controllers::IMainMenuController> mainMenuController)
    : _userInputController(std::move(userInputController)),
      _tvSetPresenter(std::move(tvSetPresenter)),
      _cutsceneScenarioProvider(std::move(cutsceneScenarioProvider)),
      _cutscenePresenter(std::move(cutscenePresenter)),
      _mainMenuController(std::move(mainMenuController)) {}

Async::Task<> TvSetChannelSwitcher::SwitchChannelAsync() {
    // Turned off before the first await, so a second tap cannot start another switch while this
    // one is suspended.
    _userInputController->SetEnabled(false);
    if (_turnedOn) {
        // Asked only when the set is already on, so the first tap always shows the station even if
        // a cutscene exists.
        if (_cutsceneScenarioProvider->CutsceneExists()) {
            // The ward replaces the hub: the set stays on and deaf to taps.
            co_await _mainMenuController->HideAsync();
            co_await _cutscenePresenter->TryShowCutsceneAsync();
            co_return;
        }
        co_await _tvSetPresenter->TurnOffAsync();
    } else {
        co_await _tvSetPresenter->ShowActualAsync();
    }
    _turnedOn = !_turnedOn;
    // Forgotten, so the caller's task ends with the switch and does not include the 200 ms.
    EnableInputLaterAsync().Forget();
}

Async::Task<> TvSetChannelSwitcher::EnableInputLaterAsync() {
    co_await Async::Delay(EnableInputDelayMs, _cancellationTokenSource.Token());
    _userInputController->SetEnabled(true);
}

void TvSetChannelSwitcher::Dispose() {
    if (!_cancellationTokenSource.IsCancellationRequested()) {
        _cancellationTokenSource.Cancel();
    }
    _cancellationTokenSource.Dispose();
}

}  // namespace Kavu::Brask::SafeSpaces::TvSets
