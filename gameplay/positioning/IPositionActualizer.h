#pragma once

namespace Kavu::Brask::Gameplay {

struct IPositionProvider;

struct IPositionActualizer {
    virtual ~IPositionActualizer() = default;

    // Takes over the pose of another provider.
    virtual void Actualize(const IPositionProvider& positionProvider) = 0;
};

}  // namespace Kavu::Brask::Gameplay
