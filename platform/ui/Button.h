#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Kavu::Platform::UI {

// A clickable UI element. Input::Click(path) reaches it in the input phase when its object is active in the
// hierarchy, the button is enabled and interactable, and every UiGroup on its object and above it is interactable
// and blocks touches; any other click is recorded as ignored.
class Button : public Engine::Component {
public:
    bool Interactable() const { return _interactable; }
    // Recorded on the ui channel.
    void SetInteractable(bool value);

    // The click listeners, called in the order they subscribed.
    Engine::EventView<> OnClick() { return Engine::EventView(_onClick); }

    // Whether a click would reach the button now.
    bool CanBeClicked() const;
    // What a routed click does: calls the listeners.
    void Press();

private:
    bool _interactable = true;
    Engine::Event<> _onClick;
};

}  // namespace Kavu::Platform::UI
