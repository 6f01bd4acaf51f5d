/*
 * Pairs two gaps with two reactions: a wide interval on both sides of the hobo for the player, and
 * a short one ahead of it for other items. A gap says at what distances an item counts as reached,
 * and a handler says what the hobo then does about it. The player's handler builds on ItemHandler
 * and names an animator set, while the other one implements the handler interface directly and
 * finishes at once.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/handling/ItemHandler.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "persons/IPersonPresenter.h"
#include "persons/path_items/IPerson.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

// How far a hobo reaches the items of the path, and what it does with them.

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players {

// The player within 28 ahead or behind, the lower bound open.
class HoboPlayerGap final : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;
    // Used for both ends, once negated, so a change moves them together: 28 gives an interval 56
    // long.
    static constexpr float Reach = 28.0f;

    // A distance of -28 is outside, while -27.9 and 28 are inside.
    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(-Reach, Reach);
    }
};

// Comes to life facing the player (turning first when the player is behind it) and runs at it.
class HoboPlayerHandler final
    : public Handling::ItemHandler<Generated::Enums::Animators::States::HoboAnimatorState> {
public:
    using State = Generated::Enums::Animators::States::HoboAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IAnimatorRouter<State>>,
                                      std::shared_ptr<IPersonPresenter>, Platform::DI::Func<Persons::PathItems::IPerson>,
                                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>>;

    // The router goes to the base and the other three are kept here. Inject names the same four
    // types in the same order.
    HoboPlayerHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<State>> animatorRouter,
                      std::shared_ptr<IPersonPresenter> personPresenter, Platform::DI::Func<Persons::PathItems::IPerson> self,
                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter);

    State AnimatorSet() const override { return State::RivalSet; }

protected:
    // The item is taken by value, so the coroutine holds its own share of it across the waits.
    Platform::Async::Task<> HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    std::shared_ptr<IPersonPresenter> _personPresenter;
    // Called while an item is being handled, not in the constructor, so building the handler does
    // not ask for the hobo's person.
    Platform::DI::Func<Persons::PathItems::IPerson> _self;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Other {

// Any other item just ahead, (0, 1.1].
class HoboEnemyReachedOtherGap final : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;
    static constexpr float Reach = 1.1f;

    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        // With a single argument the interval starts at 0: an item at 0 or behind is not matched,
        // one at 1.1 is, and one at 1.2 is still too far.
        return std::make_shared<Gaps::GapInterval>(Reach);
    }
};

// A hobo runs through traps and other persons.
class HoboEnemyOtherHandler final : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The item is not looked at, so null does no harm here, and the task is already complete when
    // the caller gets it.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>>) override {
        return Platform::Async::CompletedTask();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Other
