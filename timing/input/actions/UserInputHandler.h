#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/controllers/IUserInputSoundController.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Actions {

// The player's tap handler outside the tutorial: runs each bar, stops it at the tap, plays the result sound.
class UserInputHandler : public virtual IUserInputHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Pendulum::Launchers::IPendulumLauncher>,
                                      std::shared_ptr<Controllers::IUserInputSoundController>>;
    using Interfaces = Platform::DI::List<IUserInputHandler>;

    UserInputHandler(std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
                     std::shared_ptr<Controllers::IUserInputSoundController> userInputSoundController);

    // Hidden bar; the presenter is not used.
    Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> tutorialPresenter) override;
    // Shown bar; the presenters are not used.
    Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters) override;
    // A tap outside a bar is ignored.
    void Handle() override;

private:
    Platform::Async::Task<Pendulum::Timings::Timing> RunAsync(Pendulum::PendulumKind pendulumKind, bool hide);

    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> _pendulumLauncher;
    std::shared_ptr<Controllers::IUserInputSoundController> _userInputSoundController;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Actions
