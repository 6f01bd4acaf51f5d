#pragma once

#include <memory>

#include "animation/handlers/IAnimatorStateHandlerProcessor.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// A state that no handler takes hands the person's movement to its animation. Made with its scope, so that it
// listens from the first state start on.
class DefaultRootMotionEnabler : public virtual Platform::DI::IInitializeEntry,
                                 public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Handlers::IAnimatorStateHandlerProcessor>,
                                      std::shared_ptr<IRootMotionSwitcher>>;
    using Interfaces = Platform::DI::List<Platform::DI::IInitializeEntry>;

    DefaultRootMotionEnabler(
        std::shared_ptr<Core::Animations::Handlers::IAnimatorStateHandlerProcessor> animatorStateHandlerProcessor,
        std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher);

    // Subscribes here, not in the constructor: the handler holds this object weakly and needs an owner.
    void Initialize() override;

private:
    void OnStateHandled(bool handled);

    std::shared_ptr<Core::Animations::Handlers::IAnimatorStateHandlerProcessor> _animatorStateHandlerProcessor;
    std::shared_ptr<IRootMotionSwitcher> _rootMotionSwitcher;
};

}  // namespace Kavu::Brask::Gameplay
