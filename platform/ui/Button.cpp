#include "platform/ui/Button.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void Button::SetInteractable(bool value) {
    RecordUi(*this, "SetInteractable", {{"value", BoolText(value)}});
    _interactable = value;
}

bool Button::CanBeClicked() const {
    if (!IsAlive() || !IsActiveAndEnabled() || !_interactable) {
        return false;
    }
    for (auto object = SceneObjectPtr(); object; object = object->Parent()) {
        for (const auto& group : object->FindComponents<UiGroup>()) {
            if (!group->Interactable() || !group->BlocksTouches()) {
                return false;
            }
        }
    }
    return true;
}

void Button::Press() {
    _onClick.Raise();
}

}  // namespace Kavu::Platform::UI
