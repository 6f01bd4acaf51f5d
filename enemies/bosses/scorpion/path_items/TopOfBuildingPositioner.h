#pragma once

#include <memory>

#include "enemies/bosses/scorpion/path_items/ITopOfBuildingPositioner.h"
#include "gameplay/positioning/IDepthProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

// On the roof the boss stands at the roof's height at once, off the path and turned across it; at the bottom of
// the building it is only turned; placed for the fight it is left as it stands.
class TopOfBuildingPositioner final : public virtual ITopOfBuildingPositioner,
                                      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IDepthProvider>, std::shared_ptr<IGroundLevelProvider>,
                                      std::shared_ptr<IRotationProvider>, std::shared_ptr<IVelocityProvider>>;
    using Interfaces = Platform::DI::List<ITopOfBuildingPositioner>;

    static constexpr float InitialDepth = 11.0f;
    static constexpr bool InitialDepthBackwardDirection = true;
    // Degrees.
    static constexpr float TurnedAngle = 90.0f;

    TopOfBuildingPositioner(std::shared_ptr<IDepthProvider> depthProvider,
                            std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                            std::shared_ptr<IRotationProvider> rotationProvider,
                            std::shared_ptr<IVelocityProvider> velocityProvider);

    float JumpVelocity() const override { return 10.0f; }
    float JumpDistance() const override { return 2.2f; }
    void Position(Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition position) override;

private:
    std::shared_ptr<IDepthProvider> _depthProvider;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IRotationProvider> _rotationProvider;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
