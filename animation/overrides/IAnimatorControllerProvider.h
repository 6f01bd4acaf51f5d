#pragma once

namespace Kavu::Brask::Core::Animations::Overrides {

// Puts a character's animator on one of its controller variants.
template <class TOverride>
struct IAnimatorControllerProvider {
    virtual ~IAnimatorControllerProvider() = default;

    virtual void SetAnimatorController(TOverride animatorOverride) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
