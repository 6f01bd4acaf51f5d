#pragma once

#include <memory>

#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// The player's animation commands, with its dodge.
struct IPlayerAnimationPresenter : public virtual Core::Animations::Presenters::IAnimationPresenter {
    using Bases = Platform::DI::List<Core::Animations::Presenters::IAnimationPresenter>;

    // The dodge variant follows the hit place's parameter where the current state has one.
    virtual std::shared_ptr<Core::Animations::IAnimatorStateTasks<>> Dodge(Hits::HitPlace hitPlace, bool immediate) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
