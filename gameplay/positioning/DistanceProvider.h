#pragma once

#include "gameplay/positioning/IDistanceProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// The distance of one path-item scope. Every value is stored as given, also below 0 and from PathLength() on: a
// person running backward near the start may pass below 0, and no episode comes near the far end.
class DistanceProvider : public virtual IDistanceProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDistanceProvider>;

    static constexpr float PathLength() { return 10000.0f; }

    void SetDistance(float distance) override;
    void SetClosestPoint(Platform::Engine::Vector3 position) override;
    void IncreaseDistance(float distanceDelta) override;
    float Distance() const override { return _distance; }

private:
    float _distanceTravelled = 0.0f;
    float _distance = 0.0f;
};

}  // namespace Kavu::Brask::Gameplay
