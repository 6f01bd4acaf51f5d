#pragma once

#include "core/di/KavuComponent.h"
#include "gameplay/items/road_signs/controllers/IRoadSignController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers {

// On the sign that stands on the path; hiding it deactivates its object.
class RoadSignController : public Core::DI::Components::KavuComponent, public virtual IRoadSignController {
public:
    using Interfaces = Platform::DI::List<IRoadSignController>;

    void HideRoadSign() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers
