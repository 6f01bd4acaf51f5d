#pragma once

namespace Kavu::Brask::Gameplay {

// The offset from the path along the world z axis, 0 on the path.
struct IDepthProvider {
    virtual ~IDepthProvider() = default;

    virtual float Depth() const = 0;
    virtual void Initialize(float depth, bool backwardDirection) = 0;
    virtual void UpdateDepth(float delta) = 0;
};

}  // namespace Kavu::Brask::Gameplay
