/*
 * Fits a ground item's visible parts to a length by scaling its bodies and switching its fence
 * pieces on or off.
 */
#include "gameplay/items/continuous/ContinuousPathItemController.h"

#include <cstddef>

#include "core/utils/Argument.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

void ContinuousPathItemController::SetLength(float length) {
    // Checked before anything changes, so a missing ground leaves the item as it was.
    Core::Utils::Argument::IsNotNull(_groundTransform, "_groundTransform", SceneObject().Name());
    Stretch(*_groundTransform, length);
    if (_farFenceTransform) {
        Stretch(*_farFenceTransform, length);
    }
    for (std::size_t i = 0; i < _rustFenceSceneObjects.size(); ++i) {
        // Length 12 gives 2.4, so pieces 0, 1 and 2 show; length 10 gives exactly 2, so just 0 and
        // 1 do.
        const bool shown = length / FencePieceLength > static_cast<float>(i);
        _rustFenceSceneObjects[i]->SetActive(shown);
        if (i < _farFenceSceneObjects.size()) {
            _farFenceSceneObjects[i]->SetActive(shown);
        }
    }
}

void ContinuousPathItemController::OnDestroy() {
    _groundTransform.reset();
    _rustFenceSceneObjects.clear();
    _farFenceSceneObjects.clear();
    _farFenceTransform.reset();
}

void ContinuousPathItemController::Stretch(Platform::Engine::Transform& transform, float length) {
    const auto scale = transform.LocalScale();
    transform.SetLocalScale({scale.x, scale.y, length});
    const auto position = transform.LocalPosition();
    // Half the length keeps the near end of a centred, unit-long body at the origin: 12 puts it at
    // 6, spanning 0 to 12.
    transform.SetLocalPosition({position.x, position.y, length * 0.5F});
}

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
