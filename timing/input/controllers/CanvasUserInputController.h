#pragma once

#include <string>
#include <vector>

#include "core/di/KavuComponent.h"
#include "core/utils/ICanBeEnabled.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "timing/input/controllers/IUserInputController.h"
#include "timing/input/controllers/UserInputButton.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// The gameplay canvas's taps: a click on any of its buttons is one tap. Disabled until its subscriber starts.
class CanvasUserInputController : public Core::DI::Components::KavuComponent,
                                  public virtual IUserInputController,
                                  public virtual Core::Utils::ICanBeEnabled,
                                  public virtual Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::List<IUserInputController, Core::Utils::ICanBeEnabled, Platform::DI::IDisposable>;

    std::vector<UserInputButton> _buttons;

    Platform::Engine::EventView<> ButtonClicked() override { return Platform::Engine::EventView(_buttonClicked); }
    // The controller's own tap switch; the engine's switch of the component is another thing.
    // The first button's.
    std::string TapPath() const override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

    void OnWake() override;
    void OnDestroy() override;
    // Takes the listeners off the buttons; a second call does nothing.
    void Dispose() override;

private:
    void OnClick();

    Platform::Engine::Event<> _buttonClicked;
    bool _enabled = false;
    // One listener per entry of _buttons, in the same order, so that exactly these are removed again.
    std::vector<Platform::Engine::SubscriptionId> _listeners;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
