#pragma once

#include <memory>

#include "animation/IAnimatorStateTasks.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Core::Animations::Presenters {

// The actions and reactions every person plays, asked for by what they mean, never by state; each returns the
// tasks of the state it started. `immediate` asks a root-motion character to hold its place along the path
// during the transition.
struct IAnimationPresenter {
    virtual ~IAnimationPresenter() = default;

    virtual std::shared_ptr<IAnimatorStateTasks<>> Run(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Fail(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Turn(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Forward() = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Kill(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Jump(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Fight() = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Backward() = 0;
    // Two overloads: no bool converts to a hit place, nor a hit place to a bool.
    virtual std::shared_ptr<IAnimatorStateTasks<>> Die(Gameplay::Items::Persons::Hits::HitPlace hitPlace,
                                                       bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> Die(bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<>> HitReact(Gameplay::Items::Persons::Hits::HitPlace hitPlace,
                                                            bool immediate) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Presenters
