#pragma once

namespace Kavu::Brask::Gameplay {

// Chooses who gives a person's pose: the root-motion presenter (enable) or the path follower.
struct IRootMotionSwitcher {
    virtual ~IRootMotionSwitcher() = default;

    virtual void EnableRootMotion(bool enable, float stateAddonRootMotionVelocity) = 0;
};

}  // namespace Kavu::Brask::Gameplay
