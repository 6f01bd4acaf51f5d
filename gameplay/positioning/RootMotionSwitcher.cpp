/*
 * Chooses which of two position providers drives the owner, the path follower or the root motion
 * presenter, and hands over between them through the shared manager. The velocity goes to the
 * presenter on every call, before it is known whether a switch is needed.
 */
#include "gameplay/positioning/RootMotionSwitcher.h"

#include <utility>

#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

RootMotionSwitcher::RootMotionSwitcher(std::shared_ptr<IPathFollower> pathFollower,
                                       std::shared_ptr<IPositionProviderManager> positionProviderManager,
                                       std::shared_ptr<IRootMotionPresenter> rootMotionPresenter)
    : _pathFollower(std::move(pathFollower)),
      _positionProviderManager(std::move(positionProviderManager)),
      _rootMotionPresenter(std::move(rootMotionPresenter)) {
    EnableRootMotion(false, 0.0f);
}

void RootMotionSwitcher::EnableRootMotion(bool enable, float stateAddonRootMotionVelocity) {
    _rootMotionPresenter->SetRootMotionVelocity(stateAddonRootMotionVelocity);
    std::shared_ptr<IPositionProvider> target;
    if (enable) {
        target = _rootMotionPresenter;
    } else {
        target = _pathFollower;
    }
    const auto current = _positionProviderManager->PositionProvider();
    // A repeated request stops here: the velocity is already updated, but the running provider is
    // not disabled, posed again or re-enabled.
    if (Platform::Engine::SameObject(current, target)) {
        return;
    }
    current->SetEnabled(false);
    // The target has to take over the outgoing provider's state before it becomes current and
    // enabled, or it would start from its own old one.
    target->Actualize(*current);
    _positionProviderManager->SetPositionProvider(target);
    target->SetEnabled(true);
}

}  // namespace Kavu::Brask::Gameplay
