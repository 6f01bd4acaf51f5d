#pragma once

#include "core/di/KavuComponent.h"
#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/IPositionableController.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// On an item's root object: moves, shows, hides and destroys it.
class PositionableController : public Core::DI::Components::KavuComponent,
                               public virtual IPositionableController,
                               public virtual Core::Utils::ICanBeEnabled,
                               public virtual Spawning::PathItems::Destroy::ICanBeDestroyedImpl,
                               public virtual Spawning::PathItems::Destroy::ICanBeDestroyed,
                               public virtual ISceneObjectController {
public:
    // Below these a position or rotation counts as the one the object has.
    static constexpr float MinSqrDistance = 1e-10f;
    static constexpr float MaxSameRotationDot = 0.999999f;

    using Interfaces = Platform::DI::List<IPositionableController, Core::Utils::ICanBeEnabled,
                                          Spawning::PathItems::Destroy::ICanBeDestroyedImpl,
                                          Spawning::PathItems::Destroy::ICanBeDestroyed, ISceneObjectController>;

    // A rotation of the same orientation with every sign flipped counts as another and is set again.
    Platform::Async::Task<bool> TrySetAsync(Platform::Engine::Vector3 position,
                                            Platform::Engine::Quaternion rotation) override;
    Platform::Engine::Vector3 GetPosition() const override;
    Platform::Engine::Quaternion GetRotation() const override;
    // The component's own flag, set when it wakes; the engine's switch of the component is another thing.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    // Once: a second call, or one after the object is gone, does nothing.
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }
    void SetSceneObjectActive(bool value) override;
    Platform::Engine::Transform& Transform() override { return Component::Transform(); }

    void OnWake() override;

private:
    Platform::Engine::Event<> _destroyed;
    bool _enabled = false;
};

}  // namespace Kavu::Brask::Gameplay
