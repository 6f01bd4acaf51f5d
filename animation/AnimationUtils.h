#pragma once

namespace Kavu::Brask::Core::Animations {

struct AnimationUtils {
    // Seconds: every cross-fade of the wrapper takes this long.
    static constexpr float DefaultTransitionDuration = 0.25f;
    static constexpr float DelayToBeSureTransitionFinished = 0.25f;
};

}  // namespace Kavu::Brask::Core::Animations
