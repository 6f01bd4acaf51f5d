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
#include "timing/tutorial/ISlowMotionPresenter.h"
#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/managers/ITutorialManagerFactory.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Actions {

// The tutorial player's tap handler: as the ordinary one, and every bar also starts a tutorial sequence, which
// does nothing outside the tutorial episode and which the bar never waits for.
class TutorialUserInputHandler : public virtual IUserInputHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Pendulum::Launchers::IPendulumLauncher>,
                                      std::shared_ptr<Tutorials::Managers::ITutorialManagerFactory>,
                                      std::shared_ptr<Tutorials::Presenters::ITutorialPresenter>,
                                      std::shared_ptr<Controllers::IUserInputSoundController>>;
    using Interfaces = Platform::DI::List<IUserInputHandler>;

    TutorialUserInputHandler(std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
                             std::shared_ptr<Tutorials::Managers::ITutorialManagerFactory> tutorialManagerFactory,
                             std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> tutorialPresenter,
                             std::shared_ptr<Controllers::IUserInputSoundController> userInputSoundController);

    // Hidden bar, with that presenter's hints and no extra presenters slowed.
    Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> tutorialPresenter) override;
    // Shown bar, with the handler's own hints and the given presenters slowed.
    Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters) override;
    // A tap outside a bar is ignored.
    void Handle() override;

private:
    Platform::Async::Task<Pendulum::Timings::Timing> RunAsync(
        Pendulum::PendulumKind pendulumKind, bool hide,
        std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> tutorialPresenter,
        std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters);

    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> _pendulumLauncher;
    std::shared_ptr<Tutorials::Managers::ITutorialManagerFactory> _tutorialManagerFactory;
    std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> _tutorialPresenter;
    std::shared_ptr<Controllers::IUserInputSoundController> _userInputSoundController;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Actions
