/*
 * Keeps attacking apart from the other person actions, so a fight can depend on this one request
 * alone.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateTasks.h"

namespace Kavu::Brask::Core::Animations::Presenters {

struct IAttackAnimationPresenter {
    virtual ~IAttackAnimationPresenter() = default;

    virtual std::shared_ptr<IAnimatorStateTasks<>> Attack(bool immediate) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Presenters
