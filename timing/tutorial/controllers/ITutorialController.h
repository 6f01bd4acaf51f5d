#pragma once

#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers {

// One hint overlay made in the scene.
struct ITutorialController {
    virtual ~ITutorialController() = default;

    virtual void Show(bool value) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers
