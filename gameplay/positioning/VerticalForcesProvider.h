#pragma once

#include <memory>
#include <optional>

#include "gameplay/positioning/IVerticalForcesProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// The vertical step of a person, once a frame while a flight or a fall runs: the speed first, then the height
// (semi-implicit), under a fixed 9.81 downward scaled by GravityScale. The flight of ApplyForce(h) back to its
// take-off height lasts exactly the time whose jump height is h.
class VerticalForcesProvider : public virtual IVerticalForcesProvider,
                               public virtual Platform::DI::ITickEntry,
                               public virtual Platform::DI::IInitializeEntry,
                               public virtual Platform::Engine::Managed {
public:
    static constexpr float Gravity = -9.81f;
    static constexpr float GravityScale = 3.3f;

    using Inject = Platform::DI::Args<std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces =
        Platform::DI::List<IVerticalForcesProvider, Platform::DI::ITickEntry, Platform::DI::IInitializeEntry>;

    explicit VerticalForcesProvider(std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Subscribes the landing handler, which ends the motion; it needs an owner to be held weakly.
    void Initialize() override;

    void ApplyForce(float approximateHeight) override;
    void Tick() override;

private:
    void OnGrounded();

    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    bool _forceUpApplied = false;
    std::optional<float> _velocity;
};

}  // namespace Kavu::Brask::Gameplay
