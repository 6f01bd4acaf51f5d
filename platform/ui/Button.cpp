/*
 * Combines the button's own flag with TouchesReach to decide on clicks; Press does not repeat that
 * test, so callers check CanBeClicked first.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void Button::SetInteractable(bool value) {
    RecordUi(*this, "SetInteractable", {{"value", BoolText(value)}});
    _interactable = value;
}

bool Button::CanBeClicked() const {
    return _interactable && TouchesReach(*this);
}

void Button::Press() {
    _onClick.Raise();
}

}  // namespace Kavu::Platform::UI
