#pragma once

namespace Kavu::Brask::Gameplay::Items::Continuous {

// Stretches an item that has a length along the path.
struct IContinuousPathItemController {
    virtual ~IContinuousPathItemController() = default;

    virtual void SetLength(float length) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
