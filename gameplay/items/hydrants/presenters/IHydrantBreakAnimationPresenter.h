#pragma once

namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters {

// The side a hydrant breaks to.
struct IHydrantBreakAnimationPresenter {
    virtual ~IHydrantBreakAnimationPresenter() = default;

    virtual void SetBackwardDirection(bool backwardDirection) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters
