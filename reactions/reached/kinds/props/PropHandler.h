/*
 * Declares the item handler for props as one public operation, HandleAsync, backed by four private
 * steps. The item arrives as a general path item, while the private steps that take one work on
 * the narrower IProp. The collaborators are shared pointers handed over at construction, and the
 * cancellation token is kept by value beside them. The class is offered to the container under
 * IItemHandler alone, so users of the handler see nothing of the prop steps.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IKavuAnimator.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/props/path_items/IProp.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/health/hits/IPhysicsController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Props {

// A Perfect tap on the prop strikes it open: a key prop gives its key (and a chasing hobo may kill the player while
// it is picked up), a prop without a key pays its award a second after it breaks. Any other tap runs past.
class PropHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>, std::shared_ptr<Hits::IPhysicsController>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<Timings::Input::IUserInputHandler>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<IVelocityProvider>, std::shared_ptr<Core::Animations::IKavuAnimator<>>,
        std::shared_ptr<IPlayerGameplayModePresenter>, std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>,
        std::shared_ptr<IPlayerCameraPresenter>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The parameters follow the Inject list above one for one, from the chaser provider to the
    // cancellation token. Adding, dropping or moving a dependency means changing both lists
    // together, along with the fields below, which keep the same order.
    PropHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                std::shared_ptr<Hits::IPhysicsController> physicsController,
                std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
                std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                std::shared_ptr<IVelocityProvider> velocityProvider,
                std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
                std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                Platform::Async::CancellationToken scopeCancellation);

    // The item is expected to be a prop, although the signature admits any path item. The pointer
    // is taken by value, so a coroutine body owns a reference to the item across its suspensions.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using Prop = Items::Props::PathItems::IProp;

    // Returns nothing to await, so the caller cannot tell from the call when the award is paid.
    // The prop comes by const reference, which means work that outlives the call needs its own
    // copy of the pointer.
    void AwardWhenBroken(const std::shared_ptr<Prop>& prop);
    // Takes the pointer by value for the same reason as HandleAsync: a reference parameter could
    // dangle once the coroutine is suspended.
    Platform::Async::Task<> StrikeAsync(std::shared_ptr<Prop> prop);
    // Gives back a Task even though the name has no Async ending, so a caller has to decide
    // whether to await it or let it go.
    Platform::Async::Task<> BreakProp(std::shared_ptr<Prop> prop);
    // Needs no prop: everything it works with comes from the fields of the handler.
    Platform::Async::Task<> CollectKeyAsync();

    // Typed to hobo chasers, so other kinds of chaser are not reachable through this handler.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> _chaserProvider;
    std::shared_ptr<Hits::IPhysicsController> _physicsController;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    // The two input interfaces are separate dependencies: this one handles input, the next one
    // awaits its outcome.
    std::shared_ptr<Timings::Input::IUserInputHandler> _userInputHandler;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    std::shared_ptr<IPlayerGameplayModePresenter> _gameplayModePresenter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    // Held by value, so the handler keeps its own token for as long as it lives.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Props
