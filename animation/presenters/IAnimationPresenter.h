#pragma once

#include <memory>

#include "animation/IAnimatorStateTasks.h"

namespace Kavu::Brask::Core::Animations::Presenters {

// The animation commands of a person, each returning the started state's tasks.
struct IAnimationPresenter {
    virtual ~IAnimationPresenter() = default;

    virtual std::shared_ptr<IAnimatorStateTasks<>> Fail(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Jump(bool immediate) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Presenters
