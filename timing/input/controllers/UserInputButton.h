#pragma once

#include <memory>

#include "platform/ui/Button.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// One button of the gameplay canvas that takes taps, as the scene sets it.
struct UserInputButton {
    std::shared_ptr<Platform::UI::Button> _button;

    const std::shared_ptr<Platform::UI::Button>& Button() const { return _button; }
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
