/*
 * Raises ButtonClicked for a press on the item while enabled, and names the item's own scene path
 * as the tap's place.
 */
#include "timing/input/controllers/ItemUserInputController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

std::string ItemUserInputController::TapPath() const {
    return SceneObject().Path();
}

void ItemUserInputController::OnPointerPress() {
    if (_enabled) {
        _buttonClicked.Raise();
    }
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
