/*
 * Declares the handler that turns a well-timed tap on a road sign into a weapon for the player.
 * HandleAsync judges the tap, TearDownAsync plays the approach and the strike, and TakeWhenHidden
 * links the sign's event to the change of gameplay mode. The handler holds no record of the sign
 * between calls: the sign is passed from step to step, and the fields are collaborators only.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/road_signs/path_items/IRoadSignBo.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::RoadSigns {

// A Perfect tap tears the road sign down and the player carries it as a staff from the moment the sign reports
// itself hidden; a chasing scorpion boss is sent behind the player first. Any other tap runs past.
class RoadSignHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using ScorpionBossChaser = Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>>,
        std::shared_ptr<Timings::Input::IUserInputHandler>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Animations::IPlayerAnimationPresenter>,
        std::shared_ptr<IVelocityProvider>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<IPlayerGameplayModePresenter>, std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The order matches the Inject list above exactly, and both have to change together when a
    // dependency is added or moved.
    RoadSignHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> chaserProvider,
                    std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
                    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                    std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                    std::shared_ptr<IVelocityProvider> velocityProvider, std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                    std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
                    Platform::Async::CancellationToken scopeCancellation);

    // The item must be a road sign, as it is cast to IRoadSignBo first. The task completes once
    // the strike has started, or right after the tap if the timing is not Perfect; the weapon may
    // therefore arrive later than completion.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using RoadSign = Items::RoadSigns::PathItems::IRoadSignBo;

    // Owns a reference to the sign, which keeps it alive through the run, the gap wait and the
    // strike.
    Platform::Async::Task<> TearDownAsync(std::shared_ptr<RoadSign> roadSign);
    // A plain reference is enough here: the sign is read only during the call, and the listener
    // keeps the event rather than the sign. Call it once per tear-down, since each call adds a
    // listener that takes the weapon.
    void TakeWhenHidden(const RoadSign& roadSign);

    // Only slot 0 is asked for, and only during the tear-down.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> _chaserProvider;
    // Passed on to the sign, not called by this class; the awaiter below is what yields the
    // timing.
    std::shared_ptr<Timings::Input::IUserInputHandler> _userInputHandler;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _animationPresenter;
    // Read once, at the start of the tear-down, so a later change of direction does not alter the
    // camera choice.
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    // Copied into the hidden listener, which keeps the presenter alive until that listener is
    // gone.
    std::shared_ptr<IPlayerGameplayModePresenter> _gameplayModePresenter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    // Serves twice: it is passed to the gap wait, and a copy in the hidden listener decides
    // whether the weapon is still taken.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::RoadSigns
