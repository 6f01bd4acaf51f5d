/*
 * Shows or hides the key through its scene object's active flag, setting a fixed value rather than
 * toggling.
 */
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers {

void RustKeyController::Hide() {
    SceneObject().SetActive(false);
}

void RustKeyController::Show() {
    SceneObject().SetActive(true);
}

}  // namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers
