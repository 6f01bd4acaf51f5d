/*
 * Runs one timing bar per call and starts a tutorial sequence beside it. Both AwaitUserInputAsync
 * overloads lead to RunAsync, which starts the bar, sets the tutorial going and suspends until the
 * bar's Timing arrives. Meanwhile a tap reaches the same launcher through Handle, which stops it.
 * The result sound is then set off and the Timing goes back to the caller.
 */
#include "timing/input/actions/TutorialUserInputHandler.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Timings::Input::Actions {

namespace Async = Platform::Async;
using Pendulum::PendulumKind;
using Pendulum::Timings::Timing;
using Tutorials::Presenters::ISlowMotionPresenter;
using Tutorials::Presenters::ITutorialPresenter;

TutorialUserInputHandler::TutorialUserInputHandler(
    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
    std::shared_ptr<Tutorials::Managers::ITutorialManagerFactory> tutorialManagerFactory,
    std::shared_ptr<ITutorialPresenter> tutorialPresenter,
    std::shared_ptr<Controllers::IUserInputSoundController> userInputSoundController)
    : _pendulumLauncher(std::move(pendulumLauncher)),
      _tutorialManagerFactory(std::move(tutorialManagerFactory)),
      _tutorialPresenter(std::move(tutorialPresenter)),
      _userInputSoundController(std::move(userInputSoundController)) {}

Async::Task<Timing> TutorialUserInputHandler::AwaitUserInputAsync(
    PendulumKind pendulumKind, std::shared_ptr<ITutorialPresenter> tutorialPresenter) {
    return RunAsync(pendulumKind, true, std::move(tutorialPresenter), {});
}

Async::Task<Timing> TutorialUserInputHandler::AwaitUserInputAsync(
    PendulumKind pendulumKind, std::vector<std::shared_ptr<ISlowMotionPresenter>> slowMotionPresenters) {
    // Passes a copy of the member, so the handler's own presenter is still there for the next
    // shown bar.
    return RunAsync(pendulumKind, false, _tutorialPresenter, std::move(slowMotionPresenters));
}

void TutorialUserInputHandler::Handle() {
    if (_pendulumLauncher->IsStarted()) {
        _pendulumLauncher->Stop();
    }
}

Async::Task<Timing> TutorialUserInputHandler::RunAsync(
    PendulumKind pendulumKind, bool hide, std::shared_ptr<ITutorialPresenter> tutorialPresenter,
    std::vector<std::shared_ptr<ISlowMotionPresenter>> slowMotionPresenters) {
    // Started first, awaited last: the tutorial needs the bar and its perfect signal to exist.
    const auto result = _pendulumLauncher->StartAsync(pendulumKind, hide);
    // A manager is created for each bar, because the presenter differs between calls. Forget
    // detaches the sequence, so the wait below depends on the bar alone.
    _tutorialManagerFactory->Create(std::move(tutorialPresenter))
        ->TryShowTutorialAsync(std::move(slowMotionPresenters))
        .Forget();
    const Timing timing = co_await result;
    // Not awaited, so the caller has its Timing without waiting for the sound to end.
    _userInputSoundController->PlaySoundAsync(timing, hide).Forget();
    co_return timing;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Actions
