#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints {

// The player stops at the start of a run; a chasing hobo is dropped first.
class StartPointHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Chaser = Enemies::Hobos::Chasers::IHoboChaser;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chaser>>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    StartPointHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chaser>> chaserProvider,
                      std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                      std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                      std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                      Platform::Async::CancellationToken scopeCancellation);

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chaser>> _chaserProvider;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints
