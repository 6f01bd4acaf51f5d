#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "core/di/keyed/IKeyedMultiple.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// What happens to a character when one of the states in Keys starts, finishes or finishes its animation; the
// add-ons it also implements say the rest.
template <class TAnimationState>
struct IAnimatorStateHandler : public virtual Addons::IAnimatorStateHandlerAddon,
                               public virtual DI::Keyed::IKeyedMultiple<TAnimationState> {
    using Bases = Platform::DI::List<Addons::IAnimatorStateHandlerAddon, DI::Keyed::IKeyedMultiple<TAnimationState>>;

    virtual void HandleStateStarted() = 0;
    virtual void HandleStateFinished() = 0;
    virtual void HandleStateAnimationFinished() = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers
