/*
 * Switches the can objects by colour, remembering the last colour asked for so that the next
 * change knows what to hide.
 */
#include "scenes/safe_spaces/players/CanController.h"

namespace Kavu::Brask::SafeSpaces::Players {

using VendingMachines::CanColor;

// Starts with every can hidden, whatever the scene had active; unset cans are skipped.
void CanController::OnWake() {
    for (const auto& can : {_redCan, _blueCan, _greenCan}) {
        if (can) {
            can->SetActive(false);
        }
    }
}

void CanController::OnDestroy() {
    _redCan.reset();
    _blueCan.reset();
    _greenCan.reset();
}

Platform::Engine::SceneObject* CanController::Can(CanColor canColor) const {
    switch (canColor) {
        case CanColor::Red:
            return _redCan.get();
        case CanColor::Blue:
            return _blueCan.get();
        case CanColor::Green:
            return _greenCan.get();
    }
    return nullptr;
}

void CanController::ShowCan(CanColor canColor) {
    // The old can goes first: Red then Blue turns Red off before Blue comes on.
    HideCan();
    if (const auto can = Can(canColor)) {
        can->SetActive(true);
    }
    _shownCanColor = canColor;
}

void CanController::HideCan() {
    // Nothing has been shown yet.
    if (!_shownCanColor) {
        return;
    }
    if (const auto can = Can(*_shownCanColor)) {
        can->SetActive(false);
    }
}

}  // namespace Kavu::Brask::SafeSpaces::Players
