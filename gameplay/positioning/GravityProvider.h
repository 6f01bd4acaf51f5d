/*
 * Applies gravity to an owner that is off the ground by asking the position provider first and
 * then calling the forces provider. It holds no speed or height itself.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/positioning/IGravityProvider.h"
#include "gameplay/positioning/IVerticalForcesProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class GravityProvider : public virtual IGravityProvider, public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<IVerticalForcesProvider>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IGravityProvider>;

    GravityProvider(std::shared_ptr<IVerticalForcesProvider> verticalForcesProvider,
                    std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
        : _verticalForcesProvider(std::move(verticalForcesProvider)),
          _verticalPositionProvider(std::move(verticalPositionProvider)) {}

    // On the ground this does nothing, so a caller need not check first. FallPresenterImpl still
    // checks for itself, because it must also skip waiting for a landing.
    void ApplyGravity() override {
        if (!_verticalPositionProvider->IsGrounded()) {
            // The amount passed is 0, so the strength of gravity is not decided here.
            _verticalForcesProvider->ApplyForce(0.0f);
        }
    }

private:
    std::shared_ptr<IVerticalForcesProvider> _verticalForcesProvider;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
};

}  // namespace Kavu::Brask::Gameplay
