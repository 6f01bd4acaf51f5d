#pragma once

#include <memory>

#include "gameplay/positioning/IDepthProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// The pose that distance, height, depth and heading imply: x is the distance, y the height, z the depth; the
// heading turns on top of the path's own yaw of 90 degrees (facing +x).
class PathFollower : public virtual IPathFollower, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IDepthProvider>, std::shared_ptr<IDistanceProvider>,
                                      std::shared_ptr<IRotationProvider>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IPathFollower>;

    PathFollower(std::shared_ptr<IDepthProvider> depthProvider, std::shared_ptr<IDistanceProvider> distanceProvider,
                 std::shared_ptr<IRotationProvider> rotationProvider,
                 std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    float OriginalY() const override { return _originalY; }
    Platform::Engine::Quaternion OriginalRotation() const override { return _originalRotation; }
    void Actualize() override;
    void Tick() override;
    Platform::Engine::Vector3 Position() const override { return _position; }
    Platform::Engine::Quaternion Rotation() const override { return _rotation; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    // Takes the other provider's pose; the base height and orientation stay.
    void Actualize(const IPositionProvider& positionProvider) override;

private:
    std::shared_ptr<IDepthProvider> _depthProvider;
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    std::shared_ptr<IRotationProvider> _rotationProvider;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    Platform::Engine::Vector3 _position;
    float _originalY = 0.0f;
    Platform::Engine::Quaternion _rotation;
    Platform::Engine::Quaternion _originalRotation;
    // The last heading's angles and their rotation.
    Platform::Engine::Vector3 _heading;
    Platform::Engine::Quaternion _headingRotation;
    bool _headingKnown = false;
    bool _enabled = true;
};

}  // namespace Kavu::Brask::Gameplay
