/*
 * Hides the road sign by deactivating the component's own scene object; nothing in this class
 * activates it again.
 */
#include "gameplay/items/road_signs/controllers/RoadSignController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers {

void RoadSignController::HideRoadSign() {
    SceneObject().SetActive(false);
}

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers
