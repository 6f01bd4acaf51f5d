#pragma once

#include <memory>
#include <span>

#include "animation/IAnimatorStateTasks.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/keyed/IKeyed.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations {

// One fan of a character's transitions: a source state, the parameter that leaves it (the key) and the destinations
// its rows lead to. It plays the destination drawn in advance and draws again when asked.
template <class TAnimatorState>
struct IAnimationGroup : public virtual DI::Keyed::IKeyed<Generated::Enums::Animators::Parameters::AnimatorParameter> {
    using Bases = Platform::DI::List<DI::Keyed::IKeyed<Generated::Enums::Animators::Parameters::AnimatorParameter>>;

    virtual TAnimatorState SourceState() const = 0;
    // In the group's own order; lives as long as the group.
    virtual std::span<const TAnimatorState> DestinationStates() const = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<TAnimatorState>> StartAnimation(bool immediate) = 0;
    virtual void SelectNextAnimation() = 0;
};

}  // namespace Kavu::Brask::Core::Animations
