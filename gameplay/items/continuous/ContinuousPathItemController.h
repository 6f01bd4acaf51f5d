#pragma once

#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "gameplay/items/continuous/IContinuousPathItemController.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

// On a ground item's object. The surface runs along its local forward axis from its origin, and the fence
// pieces, one pair per 5 units of length, are ordered from the start of the stretch.
class ContinuousPathItemController : public Core::DI::Components::KavuComponent,
                                     public virtual IContinuousPathItemController {
public:
    using Interfaces = Platform::DI::List<IContinuousPathItemController>;

    static constexpr float FencePieceLength = 5.0F;

    // Set by content. The far fence body may be missing; the lists may be empty.
    std::shared_ptr<Platform::Engine::Transform> _groundTransform;
    std::vector<std::shared_ptr<Platform::Engine::SceneObject>> _rustFenceSceneObjects;
    std::vector<std::shared_ptr<Platform::Engine::SceneObject>> _farFenceSceneObjects;
    std::shared_ptr<Platform::Engine::Transform> _farFenceTransform;

    // Stretches the surface (and the far fence body) to `length` and shows the fence pieces that length covers;
    // far pieces beyond the near list's count are left as they are.
    void SetLength(float length) override;

    void OnDestroy() override;

private:
    static void Stretch(Platform::Engine::Transform& transform, float length);
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
