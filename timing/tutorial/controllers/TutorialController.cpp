/*
 * Switches a hint overlay on and off through the active state of its own scene object.
 */
#include "timing/tutorial/controllers/TutorialController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers {

void TutorialController::OnWake() {
    if (!_showing) {
        SceneObject().SetActive(false);
    }
}

void TutorialController::Show(bool value) {
    // Recorded before the activation, because SetActive(true) can run OnWake, which hides the
    // object while this is still false.
    _showing = value;
    SceneObject().SetActive(value);
}

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers
