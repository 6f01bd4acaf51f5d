#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// Slow motion by percentage of normal speed: after SlowMotion(p) the object runs at p percent of its normal speed,
// each call relative to normal speed, not to the previous call; FinishSlowMotion() ends it. Which percentages an
// implementation accepts, and what its finish restores, are its own (the animator wrapper takes 0 to
// 100 and restores speed 1).
struct ISlowMotionPresenter {
    virtual ~ISlowMotionPresenter() = default;

    virtual void SlowMotion(std::int32_t percentage) = 0;
    virtual void FinishSlowMotion() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
