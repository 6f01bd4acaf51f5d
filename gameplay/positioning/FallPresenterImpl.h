/*
 * Declares the sequence that takes its owner to another ground level and completes on landing. The
 * ground level provider sets the new floor, the follower is kept out of the way, and the animation
 * presenter starts the fall. The vertical position provider then tells whether the ground is
 * already reached and, once gravity is applied, when it is. The class stores no fall state, only
 * its parts.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/IGravityProvider.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// A fall to a floor the owner already stands on would never land: it ends when its animation has started.
class FallPresenterImpl : public virtual IFallPresenterImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<IGravityProvider>, std::shared_ptr<IGroundLevelFollower>, std::shared_ptr<IGroundLevelProvider>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IFallPresenterImpl, IFallPresenter>;

    FallPresenterImpl(std::shared_ptr<IGravityProvider> gravityProvider,
                      std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
                      std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                      std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // The level change is relative: -1 with sub-level Zero aims one storey lower, and 0 changes
    // the sub-level alone. The coroutine uses members after it resumes, so this object must stay
    // alive until the task completes.
    Platform::Async::Task<> FallAsync(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) override;

private:
    std::shared_ptr<IGravityProvider> _gravityProvider;
    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
};

}  // namespace Kavu::Brask::Gameplay
