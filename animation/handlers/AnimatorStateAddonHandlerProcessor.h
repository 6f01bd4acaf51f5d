/*
 * Passes a state's start or finish on to each add-on executor of the scope, with the handler
 * reduced to its add-on root. AnimatorStateHandlerProcessor calls it after the handler's own
 * callback, and each executor then decides whether the handler has the add-on it serves.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "animation/StateVocabularies.h"
#include "animation/handlers/IAnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/addons/IAnimatorStateHandlerAddonExecutor.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// The executors act in the order the scope registered them.
template <class TAnimatorState>
class AnimatorStateAddonHandlerProcessor : public virtual IAnimatorStateAddonHandlerProcessor<TAnimatorState>,
                                           public virtual Platform::Engine::Managed {
public:
    using Executors = std::vector<std::shared_ptr<Addons::IAnimatorStateHandlerAddonExecutor>>;
    using Inject = Platform::DI::Args<Executors>;
    using Interfaces = Platform::DI::List<IAnimatorStateAddonHandlerProcessor<TAnimatorState>>;

    explicit AnimatorStateAddonHandlerProcessor(Executors addonExecutors)
        : _addonExecutors(std::move(addonExecutors)) {}

    void HandleStateStarted(const std::shared_ptr<IAnimatorStateHandler<TAnimatorState>>& handler) override {
        // Converting once here spares a temporary shared_ptr for each executor. An empty handler
        // converts to an empty add-on and is still passed on, so the executors have to accept
        // null.
        const std::shared_ptr<Addons::IAnimatorStateHandlerAddon> addon = handler;
        for (const auto& executor : _addonExecutors) {
            executor->ExecuteOnStart(addon);
        }
    }

    void HandleStateFinished(const std::shared_ptr<IAnimatorStateHandler<TAnimatorState>>& handler) override {
        const std::shared_ptr<Addons::IAnimatorStateHandlerAddon> addon = handler;
        for (const auto& executor : _addonExecutors) {
            executor->ExecuteOnFinish(addon);
        }
    }

private:
    // Fixed at construction, so neither loop can see the list change under it; with no executors
    // both calls do nothing.
    const Executors _addonExecutors;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorStateAddonHandlerProcessor)

}  // namespace Kavu::Brask::Core::Animations::Handlers
