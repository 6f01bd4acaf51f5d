/*
 * Lets the gesture's caption be injected separately from the gesture, reusing the common overlay
 * behaviour as it is.
 */
#pragma once

#include "platform/di/List.h"
#include "timing/tutorial/controllers/ITutorialController.h"
#include "timing/tutorial/controllers/TutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Texts {

// The tap gesture's caption.
struct IGestureTextTutorialController : public virtual ITutorialController {
    using Bases = Platform::DI::List<ITutorialController>;
};

// TutorialController supplies Show for the interface through the shared virtual base, so the class
// only has to name what it is registered as.
class GestureTextTutorialController : public TutorialController, public virtual IGestureTextTutorialController {
public:
    using Interfaces = Platform::DI::List<IGestureTextTutorialController>;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Texts
