/*
 * Declares the item handler for hobos, offered to the container as IItemHandler. HandleAsync works
 * through the reaction, the tap and the exchange, and can hand over to a fight run by the fighting
 * factory. The private coroutines deal with the camera and get what they need as arguments, the
 * hobo and the tutorial flag. No hobo or result is kept in a field, so one meeting leaves nothing
 * behind here for the next.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "enemies/IHobo.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/fightings/IFightingFactory.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Hobos {

// One runner exchange with a hobo once it has reacted to the player: a Perfect tap that leaves it standing starts
// the fight, one that kills it sends the player running on looking back. The camera switches at gaps are started
// and not awaited; they end with the player's scope.
class HoboHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>, std::shared_ptr<Scenarios::ITimingHandler>,
        std::shared_ptr<Fightings::IFightingFactory>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<IPlayerGameplayModePresenter>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<IPlayerCameraPresenter>, Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The nine parameters follow the order of Inject, so the two lists have to change together.
    HoboHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
                std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
                std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
                std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
                Platform::Async::CancellationToken scopeCancellation);

    // The item must be an IHobo beneath its general type, since it is cast before anything is
    // asked of it. The task lasts through the fight when there is one.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    // Waits for gap 20, then sets the tutorial camera or the ordinary fight camera by the flag.
    Platform::Async::Task<> SwitchFightCameraAtGapAsync(std::shared_ptr<Persons::Enemies::Hobos::IHobo> hobo,
                                                        bool isTutorial);
    // Waits for the closer gap of 5, and is started after a Normal tap alone.
    Platform::Async::Task<> SwitchEnemyBehindCameraAtGapAsync(std::shared_ptr<Persons::Enemies::Hobos::IHobo> hobo);

    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Scenarios::ITimingHandler> _timingHandler;
    std::shared_ptr<Fightings::IFightingFactory> _fightingFactory;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    // A function and not a manager: it is called during a meeting, and its result is cast to
    // INavigation to read the tutorial flag, so the manager it supplies must also implement that
    // interface.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Hobos
