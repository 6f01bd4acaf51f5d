/*
 * Narrows a handler from the add-on root to TAddon and, when that succeeds, calls a typed hook
 * that the concrete executor overrides.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "animation/handlers/addons/IAnimatorStateHandlerAddonExecutor.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// The base of an executor of one add-on: it acts only on handlers that have TAddon.
template <class TAddon>
class AnimatorStateAddonExecutor : public virtual IAnimatorStateHandlerAddonExecutor,
                                   public virtual Platform::Engine::Managed {
    // The dynamic_cast below would also compile for an unrelated class and then quietly match
    // nothing; this turns such a mistake into a compile error.
    static_assert(std::is_base_of_v<IAnimatorStateHandlerAddon, TAddon>);

public:
    using Interfaces = Platform::DI::List<IAnimatorStateHandlerAddonExecutor>;

    void ExecuteOnStart(const std::shared_ptr<IAnimatorStateHandlerAddon>& animatorStateAddon) override {
        // A null pointer casts to null, so this one test passes over both an empty handler and one
        // without TAddon.
        if (const auto* stateAddon = dynamic_cast<const TAddon*>(animatorStateAddon.get())) {
            ExecuteOnStartGeneric(*stateAddon);
        }
    }

    void ExecuteOnFinish(const std::shared_ptr<IAnimatorStateHandlerAddon>& animatorStateAddon) override {
        if (const auto* stateAddon = dynamic_cast<const TAddon*>(animatorStateAddon.get())) {
            ExecuteOnFinishGeneric(*stateAddon);
        }
    }

protected:
    // The hooks do nothing by default, so an executor overrides just the moment it needs.
    virtual void ExecuteOnStartGeneric(const TAddon& stateAddon) { static_cast<void>(stateAddon); }
    virtual void ExecuteOnFinishGeneric(const TAddon& stateAddon) { static_cast<void>(stateAddon); }
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
