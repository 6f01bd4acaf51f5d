/*
 * Declares the executor that switches root motion around a state, with the base's cast choosing
 * the handlers it acts on.
 */
#pragma once

#include <memory>

#include "animation/handlers/addons/AnimatorStateAddonExecutor.h"
#include "animation/handlers/addons/IApplyRootMotionDuringStateAddon.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

class ApplyRootMotionDuringStateAddonExecutor : public AnimatorStateAddonExecutor<IApplyRootMotionDuringStateAddon> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::IRootMotionSwitcher>>;

    explicit ApplyRootMotionDuringStateAddonExecutor(std::shared_ptr<Gameplay::IRootMotionSwitcher> rootMotionSwitcher);

protected:
    // Both hooks are overridden because the switch made at the start has to be turned round at the
    // finish; dropping the second would let a state's setting outlast it.
    void ExecuteOnStartGeneric(const IApplyRootMotionDuringStateAddon& stateAddon) override;
    void ExecuteOnFinishGeneric(const IApplyRootMotionDuringStateAddon& stateAddon) override;

private:
    std::shared_ptr<Gameplay::IRootMotionSwitcher> _rootMotionSwitcher;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
