/*
 * Merges the clicks of several buttons into one ButtonClicked event, raised only while the
 * controller is enabled. OnWake attaches the listeners, and Dispose, also reached through
 * OnDestroy, detaches them.
 */
#include "timing/input/controllers/CanvasUserInputController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

void CanvasUserInputController::OnWake() {
    _listeners.clear();
    for (const auto& entry : _buttons) {
        if (!entry.Button()) {
            throw Platform::Engine::MissingReferenceError("A tap button of " + SceneObject().Path() + " is not set");
        }
        _listeners.push_back(
            entry.Button()->OnClick().Subscribe(Platform::Engine::BindWeak(this, &CanvasUserInputController::OnClick)));
    }
}

void CanvasUserInputController::OnDestroy() {
    Dispose();
}

void CanvasUserInputController::Dispose() {
    // Bounded by both lists, since OnWake may throw partway: with three buttons and the second
    // unset, one listener exists and only button 0 is touched.
    for (std::size_t i = 0; i < _listeners.size() && i < _buttons.size(); ++i) {
        _buttons[i].Button()->OnClick().Unsubscribe(_listeners[i]);
    }
    _listeners.clear();
}

std::string CanvasUserInputController::TapPath() const {
    if (_buttons.empty() || !_buttons.front().Button()) {
        return {};
    }
    return _buttons.front().Button()->SceneObject().Path();
}

void CanvasUserInputController::OnClick() {
    // A click while disabled is dropped, not kept for later.
    if (_enabled) {
        _buttonClicked.Raise();
    }
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
