/*
 * Reacts to a reached downhill through one public coroutine that splits into two private ones by
 * the timing of a tap. Both receive the same downhill and ground level change; the Perfect path
 * continues into RollAndRunAsync, and the Bad path may launch KilledAsync beside itself. The
 * fields are services set in the constructor and a cancellation token. What belongs to a single
 * run travels in arguments and locals, not in the object.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/items/traps/downhills/path_items/IDownhill.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Downhills {

// Perfect jumps down, rolls and earns the downhill's award; Bad stumbles and falls down, where a chasing hobo
// kills the player, else the player stands up and runs on looking back. The tap comes before the routing.
class DownhillHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>, std::shared_ptr<IFallPresenter>,
        std::shared_ptr<IPlayerGameplayModePresenter>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<Animations::IPlayerAnimationPresenter>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<Providers::IItemProvider>, std::shared_ptr<IJumpProvider>,
        std::shared_ptr<Health::IDeathProvider>, std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The parameters follow the Inject list type for type, so a service added to one belongs at
    // the same position in the other.
    DownhillHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                    std::shared_ptr<IFallPresenter> fallPresenter,
                    std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                    std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                    std::shared_ptr<Providers::IItemProvider> itemProvider, std::shared_ptr<IJumpProvider> jumpProvider,
                    std::shared_ptr<Health::IDeathProvider> deathProvider,
                    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                    Platform::Async::CancellationToken scopeCancellation);

    // Expects nextItem to be a downhill, as it goes through a checked cast to IDownhill. The task
    // completes when the chosen branch does, which can be before the kill or the resumed run has
    // ended.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using Downhill = Traps::Downhills::PathItems::IDownhill;

    // The shared pointers here and below are taken by value, so each coroutine frame holds its own
    // reference while suspended; a reference parameter could dangle after the caller moves on.
    Platform::Async::Task<> JumpDownAsync(std::shared_ptr<Downhill> downhill, std::int32_t groundLevelChange);
    Platform::Async::Task<> StumbleAsync(std::shared_ptr<Downhill> downhill, std::int32_t groundLevelChange);
    Platform::Async::Task<> RollAndRunAsync();
    // Waits for the chaser's kill, then reports the death and requests the death animation, in
    // that order.
    Platform::Async::Task<> KilledAsync(std::shared_ptr<HoboChaser> chaser);

    // Asked for index 0 once the stumble has started. The result may hold no chaser, so IsIssued
    // is checked before Chaser is used.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> _chaserProvider;
    std::shared_ptr<IFallPresenter> _fallPresenter;
    std::shared_ptr<IPlayerGameplayModePresenter> _gameplayModePresenter;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Providers::IItemProvider> _itemProvider;
    std::shared_ptr<IJumpProvider> _jumpProvider;
    std::shared_ptr<Health::IDeathProvider> _deathProvider;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    // Passed to each gap wait and checked again after the kill, since KilledAsync is not tied to
    // the handler's own completion.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Downhills
