#pragma once

#include <memory>

#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Timings::Input {

// A place that delivers taps to the player's handler: the gameplay canvas, each clickable prop, hydrant and sign.
struct IUserInputContainer {
    virtual ~IUserInputContainer() = default;

    virtual void RegisterUserInputHandler(std::shared_ptr<IUserInputHandler> userInputHandler) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input
