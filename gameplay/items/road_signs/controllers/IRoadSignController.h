/*
 * Lets the presenter hide a road sign without knowing the scene component.
 */
#pragma once

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers {

struct IRoadSignController {
    virtual ~IRoadSignController() = default;

    virtual void HideRoadSign() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Controllers
