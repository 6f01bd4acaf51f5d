#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// Slow motion by percentage of normal speed.
struct ISlowMotionPresenter {
    virtual ~ISlowMotionPresenter() = default;

    virtual void SlowMotion(std::int32_t percentage) = 0;
    virtual void FinishSlowMotion() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
