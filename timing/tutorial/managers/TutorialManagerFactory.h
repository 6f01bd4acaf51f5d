/*
 * Builds tutorial managers on demand from a fixed set of services. The container supplies the
 * services once, through the constructor, and they are kept as one bundle; the presenter comes
 * with each Create call, since it is the only part that may differ between managers. Every manager
 * gets its own copy of the bundle, but the copied shared pointers still lead to the same launcher
 * and sound controllers.
 */
#pragma once

#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "persons/player/IPlayer.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/tutorial/ISlowMotionItemProvider.h"
#include "timing/tutorial/managers/ITutorialManagerFactory.h"
#include "timing/tutorial/managers/TutorialManager.h"

namespace Kavu::Brask::Gameplay::Tutorials::Managers {

class TutorialManagerFactory : public virtual ITutorialManagerFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher>,
        Platform::DI::Func<Items::Persons::Players::IPlayer>,
        std::shared_ptr<Presenters::ISlowMotionItemProviderFactory>,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::RunnerSoundKind>>,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>>>;
    using Interfaces = Platform::DI::List<ITutorialManagerFactory>;

    // The parameters follow the order of the Inject list, and the braces fill
    // TutorialManagerServices by position, so a change to the order in one place has to be made in
    // the others.
    TutorialManagerFactory(
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
        std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
        Platform::DI::Func<Items::Persons::Players::IPlayer> playerFactory,
        std::shared_ptr<Presenters::ISlowMotionItemProviderFactory> slowMotionItemProviderFactory,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::RunnerSoundKind>> soundController,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>>
            timerSoundController)
        : _services{std::move(episodeManagerFunc), std::move(pendulumLauncher),
                    std::move(playerFactory),      std::move(slowMotionItemProviderFactory),
                    std::move(soundController),    std::move(timerSoundController)} {}

    std::shared_ptr<ITutorialManager> Create(
        std::shared_ptr<Presenters::ITutorialPresenter> tutorialPresenter) override {
        // The bundle is copied, not moved: moving it would leave the pointers empty for the next
        // Create. The presenter belongs to this call alone and can be moved.
        return std::make_shared<TutorialManager>(_services, std::move(tutorialPresenter));
    }

private:
    // Holds shared ownership of the launcher, the item provider factory and both sound controllers
    // for as long as the factory lives.
    TutorialManagerServices _services;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Managers
