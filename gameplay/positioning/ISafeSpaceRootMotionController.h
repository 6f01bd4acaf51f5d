#pragma once

namespace Kavu::Brask::Gameplay {

struct ISafeSpaceRootMotionController {
    virtual ~ISafeSpaceRootMotionController() = default;

    // The first call records where the animation stands; every later call moves the object back there.
    virtual void FixPosition() = 0;
};

}  // namespace Kavu::Brask::Gameplay
