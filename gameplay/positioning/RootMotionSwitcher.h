/*
 * Declares the switch between following the path and being moved by root motion. It calls into all
 * three dependencies while it is being constructed, so they must be non-null and the manager must
 * already hold a provider.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "gameplay/positioning/IRootMotionPresenter.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// Exactly one of the two providers is enabled; a switch hands the current pose to the other.
class RootMotionSwitcher : public virtual IRootMotionSwitcher, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IPathFollower>, std::shared_ptr<IPositionProviderManager>,
                                      std::shared_ptr<IRootMotionPresenter>>;
    using Interfaces = Platform::DI::List<IRootMotionSwitcher>;

    // Ends with the path follower as the current provider, because it runs EnableRootMotion(false,
    // 0).
    RootMotionSwitcher(std::shared_ptr<IPathFollower> pathFollower,
                       std::shared_ptr<IPositionProviderManager> positionProviderManager,
                       std::shared_ptr<IRootMotionPresenter> rootMotionPresenter);

    // The velocity reaches the presenter even when enable is false, so passing 0 while switching
    // off also resets it.
    void EnableRootMotion(bool enable, float stateAddonRootMotionVelocity) override;

private:
    std::shared_ptr<IPathFollower> _pathFollower;
    // The switcher keeps no flag of its own: it asks the manager for the current provider on each
    // call.
    std::shared_ptr<IPositionProviderManager> _positionProviderManager;
    std::shared_ptr<IRootMotionPresenter> _rootMotionPresenter;
};

}  // namespace Kavu::Brask::Gameplay
