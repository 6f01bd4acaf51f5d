#pragma once

#include <memory>

#include "animation/handlers/addons/AnimatorStateAddonExecutor.h"
#include "animation/handlers/addons/IApplyRootMotionDuringStateAddon.h"
#include "gameplay/positioning/path_following/IRootMotionSwitcher.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

class ApplyRootMotionDuringStateAddonExecutor : public AnimatorStateAddonExecutor<IApplyRootMotionDuringStateAddon> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::PathFollowing::IRootMotionSwitcher>>;

    explicit ApplyRootMotionDuringStateAddonExecutor(
        std::shared_ptr<Gameplay::PathFollowing::IRootMotionSwitcher> rootMotionSwitcher);

protected:
    void ExecuteOnStartGeneric(const IApplyRootMotionDuringStateAddon& stateAddon) override;
    void ExecuteOnFinishGeneric(const IApplyRootMotionDuringStateAddon& stateAddon) override;

private:
    std::shared_ptr<Gameplay::PathFollowing::IRootMotionSwitcher> _rootMotionSwitcher;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
