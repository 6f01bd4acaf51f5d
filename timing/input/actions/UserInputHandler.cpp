/*
 * Runs a timing bar and answers its result with a sound, without any tutorial. RunAsync suspends
 * on the launcher's task while Handle, called for a tap, stops that same launcher; the launcher is
 * the only state the two share.
 */
#include "timing/input/actions/UserInputHandler.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Timings::Input::Actions {

namespace Async = Platform::Async;
using Pendulum::PendulumKind;
using Pendulum::Timings::Timing;

UserInputHandler::UserInputHandler(std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
                                   std::shared_ptr<Controllers::IUserInputSoundController> userInputSoundController)
    : _pendulumLauncher(std::move(pendulumLauncher)), _userInputSoundController(std::move(userInputSoundController)) {}

Async::Task<Timing> UserInputHandler::AwaitUserInputAsync(PendulumKind pendulumKind,
                                                          std::shared_ptr<Tutorials::Presenters::ITutorialPresenter>) {
    // The argument's type alone picks the bar: a presenter gives a hidden one, a vector, even an
    // empty one, a shown one.
    return RunAsync(pendulumKind, true);
}

Async::Task<Timing> UserInputHandler::AwaitUserInputAsync(
    PendulumKind pendulumKind, std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>>) {
    return RunAsync(pendulumKind, false);
}

void UserInputHandler::Handle() {
    if (_pendulumLauncher->IsStarted()) {
        _pendulumLauncher->Stop();
    }
}

Async::Task<Timing> UserInputHandler::RunAsync(PendulumKind pendulumKind, bool hide) {
    const Timing timing = co_await _pendulumLauncher->StartAsync(pendulumKind, hide);
    // The hide flag goes along because a bad result on a hidden bar stays silent.
    _userInputSoundController->PlaySoundAsync(timing, hide).Forget();
    co_return timing;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Actions
