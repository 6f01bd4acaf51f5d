/*
 * Switches the scene objects of one skin on or off together, and releases them when the component
 * is destroyed.
 */
#include "persons/player/skins/PlayerSkinController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

void PlayerSkinController::Apply(bool value) {
    for (const auto& element : _skinElements) {
        element->SetActive(value);
    }
}

void PlayerSkinController::OnDestroy() {
    _skinElements.clear();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
