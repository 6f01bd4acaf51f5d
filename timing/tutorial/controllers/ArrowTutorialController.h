/*
 * Gives the arrow hint an interface and a component type of its own, while its showing and hiding
 * come unchanged from TutorialController.
 */
#pragma once

#include "platform/di/List.h"
#include "timing/tutorial/controllers/ITutorialController.h"
#include "timing/tutorial/controllers/TutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Arrows {

// The arrow pointing at the tap area.
struct IArrowTutorialController : public virtual ITutorialController {
    using Bases = Platform::DI::List<ITutorialController>;
};

// Both bases derive virtually from ITutorialController, so they share one such subobject and the
// inherited Show also answers calls made through IArrowTutorialController.
class ArrowTutorialController : public TutorialController, public virtual IArrowTutorialController {
public:
    using Interfaces = Platform::DI::List<IArrowTutorialController>;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Arrows
