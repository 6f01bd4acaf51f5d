#pragma once

namespace Kavu::Brask::Core::Animations::Presenters {

// A character's own sets that the framework's users need by meaning.
template <class TAnimatorState>
struct IAnimatorSetProvider {
    virtual ~IAnimatorSetProvider() = default;

    // The set whose Attack selector tells a fight which attack comes next.
    virtual TAnimatorState GetAttackFightingSet() = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Presenters
