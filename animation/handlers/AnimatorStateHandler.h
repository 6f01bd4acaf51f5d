#pragma once

#include "animation/StateVocabularies.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// The base of every state handler: it does nothing itself; a concrete handler lists its states in Keys.
template <class TAnimatorState>
class AnimatorStateHandler : public virtual IAnimatorStateHandler<TAnimatorState>,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAnimatorStateHandler<TAnimatorState>>;

    void HandleStateStarted() override {}
    void HandleStateFinished() override {}
    void HandleStateAnimationFinished() override {}
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorStateHandler)

}  // namespace Kavu::Brask::Core::Animations::Handlers
