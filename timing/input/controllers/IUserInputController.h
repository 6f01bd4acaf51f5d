#pragma once

#include <string>

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// A source of taps: the gameplay canvas or one clickable item. A tap raises ButtonClicked only while Enabled.
struct IUserInputController : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    virtual Platform::Engine::EventView<> ButtonClicked() = 0;
    // The path a tap goes to (a click of the canvas's button, a press of the item's collider); empty when there is
    // none.
    virtual std::string TapPath() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
