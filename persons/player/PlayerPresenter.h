#pragma once

#include <memory>

#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/scene/IGameplayModeProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/input/controllers/IUserInputController.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// Dresses the player for the episode when its scope starts, lets taps through only while a shown bar runs, and
// puts the run camera back whenever the game returns to running.
class PlayerPresenter : public virtual Platform::DI::IAsyncStartEntry,
                        public virtual Platform::DI::IDisposable,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<IGameplayModeProvider>,
                                      std::shared_ptr<Timings::Input::Controllers::IUserInputController>,
                                      std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher>,
                                      Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
                                      std::shared_ptr<Skins::IPlayerSkinPresenter>>;

    PlayerPresenter(std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider,
                    std::shared_ptr<Timings::Input::Controllers::IUserInputController> userInputController,
                    std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> pendulumLauncher,
                    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
                    std::shared_ptr<Skins::IPlayerSkinPresenter> playerSkinPresenter);

    // Listens to the mode and the bar from here, as a weak handler needs its owner, then applies the episode's
    // skin.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    void OnGameplayModeChanged(Gameplay::GameplayMode mode);
    void OnPendulumStarted(Timings::Pendulum::PendulumMode mode);
    void OnPendulumStopped(Timings::Pendulum::Timings::Timing timing);

    Platform::Async::CancellationSource _cancellationTokenSource;
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<Skins::IPlayerSkinPresenter> _playerSkinPresenter;
    std::shared_ptr<Timings::Input::Controllers::IUserInputController> _userInputController;
    // Held only to subscribe at the start and to let go at the disposal.
    std::shared_ptr<IGameplayModeProvider> _gameplayModeProvider;
    std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> _pendulumLauncher;
    Platform::Engine::SubscriptionId _modeSubscription = 0;
    Platform::Engine::SubscriptionId _startedSubscription = 0;
    Platform::Engine::SubscriptionId _stoppedSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
