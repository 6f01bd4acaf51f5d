/*
 * Holds the shared dependencies of handlers that react to an item without waiting for the player's
 * input. The constructor takes the services over and stores them as protected members; the
 * reaction itself, HandleAsync, is left to the derived classes. The chaser type is the one thing
 * that varies, so the same code serves reactions with different pursuers.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds {

// The services of the reactions that take no tap and use the item only as a place on the path: the dead end's
// and the start point's, each with its own kind of chaser.
template <class TChaser>
class UntappedHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<TChaser>>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // Takes its arguments in the order in which Inject lists their types; a dependency added to
    // one has to be added to the other at the same place. They are taken by value and moved on, so
    // handing them over costs no extra reference count.
    UntappedHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<TChaser>> chaserProvider,
                    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                    Platform::Async::CancellationToken scopeCancellation)
        : _chaserProvider(std::move(chaserProvider)),
          _gapAwaiter(std::move(gapAwaiter)),
          _cameraPresenter(std::move(cameraPresenter)),
          _animationPresenter(std::move(animationPresenter)),
          _animatorRouter(std::move(animatorRouter)),
          _scopeCancellation(std::move(scopeCancellation)) {}

protected:
    // The one member whose type depends on TChaser. A derived class that is itself a template has
    // to reach this and the other members through this-> or a qualified name.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<TChaser>> _chaserProvider;
    // Together with _scopeCancellation this is what AwaitGapInScopeAsync needs to wait for a place
    // on the path.
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    // Held by value, unlike the services. A wait given this token can end with the player's scope
    // instead of polling on.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds
