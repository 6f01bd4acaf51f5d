/*
 * Lets a caller start the key's swing without knowing the animator behind it.
 */
#pragma once

namespace Kavu::Brask::Gameplay::Items::RustKeys::Animations {

struct IRustKeyAnimationPresenter {
    virtual ~IRustKeyAnimationPresenter() = default;

    virtual void StartSwingAnimation() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::RustKeys::Animations
