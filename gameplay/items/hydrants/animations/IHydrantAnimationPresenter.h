/*
 * Lets callers start a hydrant's break animation without knowing the animator behind it.
 */
#pragma once

namespace Kavu::Brask::Gameplay::Items::Hydrants::Animations {

struct IHydrantAnimationPresenter {
    virtual ~IHydrantAnimationPresenter() = default;

    virtual void StartBreakAnimation() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Animations
