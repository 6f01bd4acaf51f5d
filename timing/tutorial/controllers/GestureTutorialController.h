/*
 * Makes the animated gesture a distinct type to inject, adding no behaviour to the overlay it
 * inherits.
 */
#pragma once

#include "platform/di/List.h"
#include "timing/tutorial/controllers/ITutorialController.h"
#include "timing/tutorial/controllers/TutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Gestures {

// The animated tap gesture.
struct IGestureTutorialController : public virtual ITutorialController {
    using Bases = Platform::DI::List<ITutorialController>;
};

// Show needs no override here: ITutorialController is a virtual base on both sides, so
// TutorialController's version is the final one for the interface too.
class GestureTutorialController : public TutorialController, public virtual IGestureTutorialController {
public:
    using Interfaces = Platform::DI::List<IGestureTutorialController>;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Gestures
