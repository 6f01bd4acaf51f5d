/*
 * Lets the arrow's caption be injected separately from the arrow itself, with the same show and
 * hide behaviour.
 */
#pragma once

#include "platform/di/List.h"
#include "timing/tutorial/controllers/ITutorialController.h"
#include "timing/tutorial/controllers/TutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Texts {

// The arrow's caption.
struct IArrowTextTutorialController : public virtual ITutorialController {
    using Bases = Platform::DI::List<ITutorialController>;
};

// The virtual ITutorialController base is shared by both parents; without that, the interface's
// Show would stay pure and this class abstract.
class ArrowTextTutorialController : public TutorialController, public virtual IArrowTextTutorialController {
public:
    using Interfaces = Platform::DI::List<IArrowTextTutorialController>;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers::Texts
