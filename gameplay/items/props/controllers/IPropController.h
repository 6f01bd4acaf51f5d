#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

// The prop's scene object: which variant stands on the path, and the effect of the falling key.
struct IPropController {
    virtual ~IPropController() = default;

    virtual Platform::Engine::EventView<> Break() = 0;
    virtual void ShowHeavy() = 0;
    virtual void ShowLite() = 0;
    virtual void ShowEffect(bool value) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
