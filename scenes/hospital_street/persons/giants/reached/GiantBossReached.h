#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/handling/ItemHandler.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

// How far the giant's loop reaches the items of the path, and what the giant does with them.

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Players {

// The player within 12 ahead.
class GiantBossPlayerGap final : public virtual Gameplay::Gaps::IReachedItemGap,
                                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Gaps::IReachedItemGap>;
    static constexpr float Reach = 12.0f;

    std::shared_ptr<Gameplay::Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gameplay::Gaps::GapInterval>(Reach);
    }
};

// The giant runs at the player from its rival set; the reaction ends once the run has started.
class GiantBossPlayerHandler final
    : public Gameplay::Items::Handling::ItemHandler<Generated::Enums::Animators::States::GiantBossAnimatorState> {
public:
    using State = Generated::Enums::Animators::States::GiantBossAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IAnimatorRouter<State>>,
                                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>>;

    GiantBossPlayerHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<State>> animatorRouter,
                           std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter);

    State AnimatorSet() const override { return State::RivalSet; }

protected:
    Platform::Async::Task<> HandleInternalAsync(
        std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> nextItem) override;

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Players

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Other {

// Any other kind just ahead, (0, 1.1].
class GiantBossOtherGap final : public virtual Gameplay::Gaps::IReachedItemGap,
                                public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Gaps::IReachedItemGap>;
    static constexpr float Reach = 1.1f;

    std::shared_ptr<Gameplay::Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gameplay::Gaps::GapInterval>(Reach);
    }
};

// Throws at once: the street holds nothing else for the giant to reach, and a run of its loop that did would end
// with this error, which nobody awaits.
class GiantBossOtherHandler final : public virtual Gameplay::Items::Handling::IItemHandler,
                                    public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Items::Handling::IItemHandler>;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>>) override {
        throw Platform::Engine::NotImplementedError();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Other
