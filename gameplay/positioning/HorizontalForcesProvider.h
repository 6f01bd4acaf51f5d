#pragma once

#include <memory>

#include "gameplay/positioning/IHorizontalForcesProvider.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// Splits a speed by the heading into a change of distance and of depth. The direction flag plays no part: whoever
// turns a person round sets both the flag (for gaps) and the rotation (for movement).
class HorizontalForcesProvider : public virtual IHorizontalForcesProvider, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IVelocityProvider>, std::shared_ptr<IRotationProvider>>;
    using Interfaces = Platform::DI::List<IHorizontalForcesProvider>;

    HorizontalForcesProvider(std::shared_ptr<IVelocityProvider> velocityProvider,
                             std::shared_ptr<IRotationProvider> rotationProvider);

    HorizontalDelta GetDistanceTravelled(float deltaTime) const override;
    HorizontalDelta GetDistanceTravelled(float deltaTime, float velocity) const override;

private:
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<IRotationProvider> _rotationProvider;
};

}  // namespace Kavu::Brask::Gameplay
