/*
 * Collects the skin components at wake into a map keyed by skin, then moves the player between
 * them, remembering the one that is on. Apply finds nothing before OnWake has run.
 */
#include "persons/player/skins/PlayerSkinsController.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

void PlayerSkinsController::OnWake() {
    for (auto& controller : SceneObject().FindComponents<IPlayerSkinController>()) {
        // Read before the pointer is moved into the map.
        const auto skin = controller->Skin();
        if (!_skinsControllers.emplace(skin, std::move(controller)).second) {
            throw Core::Utils::Logs::KavuException("Duplicate skin controller").SetData("skin", skin);
        }
    }
}

void PlayerSkinsController::Apply(PlayerSkin skin) {
    const auto found = _skinsControllers.find(skin);
    // Checked before anything is switched, so a failed call leaves the current skin on.
    if (found == _skinsControllers.end()) {
        throw Core::Utils::Logs::KavuException("Skin controller not found").SetData("skin", skin);
    }
    // Off before on: a part listed in both skins ends up shown.
    if (_currentSkinController) {
        _currentSkinController->Apply(false);
    }
    _currentSkinController = found->second;
    _currentSkinController->Apply(true);
}

void PlayerSkinsController::OnDestroy() {
    _currentSkinController.reset();
    _skinsControllers.clear();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
