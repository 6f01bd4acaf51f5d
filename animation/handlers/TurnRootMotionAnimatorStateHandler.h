/*
 * Adds two add-ons to the root-motion handler and no method of its own: the executors for
 * direction and rotation find them by type and do the flipping. Both act at the start only, so the
 * finish leaves the character turned, and a second turn brings it back. The Interfaces alias hides
 * the inherited one, so it repeats the base's three entries.
 */
#pragma once

#include "animation/StateVocabularies.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/IChangeDirectionOnStateStartAddon.h"
#include "animation/handlers/addons/IChangeRotationOnStateStartAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// A turn by root motion: at its start the character's direction along the path and its facing both flip.
template <class TAnimatorState>
class TurnRootMotionAnimatorStateHandler : public RootMotionAnimatorStateHandler<TAnimatorState>,
                                           public virtual Addons::IChangeDirectionOnStateStartAddon,
                                           public virtual Addons::IChangeRotationOnStateStartAddon {
public:
    using Interfaces =
        Platform::DI::List<IAnimatorStateHandler<TAnimatorState>, Addons::IApplyRootMotionDuringStateAddon,
                           Addons::IChangeVelocityOnStateStartAddon, Addons::IChangeDirectionOnStateStartAddon,
                           Addons::IChangeRotationOnStateStartAddon>;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(TurnRootMotionAnimatorStateHandler)

}  // namespace Kavu::Brask::Core::Animations::Handlers
