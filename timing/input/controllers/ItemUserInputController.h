#pragma once

#include <string>

#include "core/di/KavuComponent.h"
#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "timing/input/controllers/IUserInputController.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// The taps on a clickable item: a press on the item's collider is one tap. Enabled from its creation.
class ItemUserInputController : public Core::DI::Components::KavuComponent,
                                public virtual IUserInputController,
                                public virtual Core::Utils::ICanBeEnabled {
public:
    using Interfaces = Platform::DI::List<IUserInputController, Core::Utils::ICanBeEnabled>;

    Platform::Engine::EventView<> ButtonClicked() override { return Platform::Engine::EventView(_buttonClicked); }
    // The controller's own tap switch; the engine's switch of the component is another thing.
    // The object of the collider a press goes to: the controller's own.
    std::string TapPath() const override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

    void OnPointerPress() override;

private:
    bool _enabled = true;
    Platform::Engine::Event<> _buttonClicked;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
