#pragma once

#include <memory>

#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class GroundLevelFollower : public virtual IGroundLevelFollower, public virtual Platform::Engine::Managed {
public:
    static constexpr float DeltaToFixY = 0.01f;

    using Inject = Platform::DI::Args<std::shared_ptr<IPathFollower>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IGroundLevelFollower>;

    GroundLevelFollower(std::shared_ptr<IPathFollower> pathFollower,
                        std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Applied once a frame to the shown height, it moves by DeltaToFixY towards the floor, never past it.
    float GetFixedVerticalPosition(float positionY) const override;
    // The y component of the path follower's rotation.
    float GetFixedRotationY(float rotationY) const override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

private:
    std::shared_ptr<IPathFollower> _pathFollower;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    bool _enabled = false;
};

}  // namespace Kavu::Brask::Gameplay
