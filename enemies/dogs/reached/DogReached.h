#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/handling/ItemHandler.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "persons/IPersonPresenter.h"
#include "persons/path_items/IPerson.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

// What the dog's own handling loop does with what it reaches: the player, once, from either side; anything else
// is a reaction the dog does not have.
namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Reached {

using DogState = Generated::Enums::Animators::States::DogAnimatorState;

// A player up to 45 behind the dog or up to 45 ahead of it.
class DogPlayerGap : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    static constexpr float Reach = 45.0F;

    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(-Reach, Reach);
    }
};

// Anything else: 0 < gap <= 1.1.
class DogOtherGap : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    static constexpr float Reach = 1.1F;

    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(Reach);
    }
};

// The dog comes to life, turns to the player if it faces away, and runs at it; the reaction is over once the run
// has started.
class DogPlayerHandler final : public Handling::ItemHandler<DogState> {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IAnimatorRouter<DogState>>, Platform::DI::Func<Persons::PathItems::IPerson>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>, std::shared_ptr<IRotationProvider>,
        std::shared_ptr<IPersonPresenterImpl>, std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>>>;

    DogPlayerHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<DogState>> animatorRouter,
                     Platform::DI::Func<Persons::PathItems::IPerson> personFactory,
                     std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                     std::shared_ptr<IRotationProvider> rotationProvider,
                     std::shared_ptr<IPersonPresenterImpl> personPresenter,
                     std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> animatorStateAwaiter);

    DogState AnimatorSet() const override { return DogState::RunSet; }

protected:
    Platform::Async::Task<> HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    Platform::DI::Func<Persons::PathItems::IPerson> _personFactory;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<IRotationProvider> _rotationProvider;
    std::shared_ptr<IPersonPresenterImpl> _personPresenter;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> _animatorStateAwaiter;
};

// No item but the player is the dog's to handle. The episodes place none within the dog's reach of it (their
// builders' test says so), so this is never reached; it throws at the call, before any task exists.
class DogOtherHandler final : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Reached
