/*
 * Sets root motion to the handler's flag at a state's start and to the opposite flag at its
 * finish.
 */
#include "animation/handlers/addons/ApplyRootMotionDuringStateAddonExecutor.h"

#include <utility>

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

ApplyRootMotionDuringStateAddonExecutor::ApplyRootMotionDuringStateAddonExecutor(
    std::shared_ptr<Gameplay::IRootMotionSwitcher> rootMotionSwitcher)
    : _rootMotionSwitcher(std::move(rootMotionSwitcher)) {}

void ApplyRootMotionDuringStateAddonExecutor::ExecuteOnStartGeneric(
    const IApplyRootMotionDuringStateAddon& stateAddon) {
    _rootMotionSwitcher->EnableRootMotion(stateAddon.EnableRootMotion(), stateAddon.RootMotionVelocity());
}

void ApplyRootMotionDuringStateAddonExecutor::ExecuteOnFinishGeneric(
    const IApplyRootMotionDuringStateAddon& stateAddon) {
    // Negates the flag instead of restoring an earlier setting: a handler with true leaves root
    // motion off, and a fall, with false, leaves it on.
    _rootMotionSwitcher->EnableRootMotion(!stateAddon.EnableRootMotion(), stateAddon.RootMotionVelocity());
}

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
