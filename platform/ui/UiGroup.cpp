/*
 * Logs and stores a panel's fade and input settings, and decides from the input settings whether a
 * touch gets to a component. Alpha plays no part in that decision.
 */
#include "platform/ui/UiGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void UiGroup::SetAlpha(float alpha) {
    RecordUi(*this, "SetAlpha", {{"alpha", Text::FormatFloat(alpha)}});
    _alpha = alpha;
}

void UiGroup::SetInteractable(bool value) {
    RecordUi(*this, "SetInteractable", {{"value", BoolText(value)}});
    _interactable = value;
}

void UiGroup::SetBlocksTouches(bool value) {
    RecordUi(*this, "SetBlocksTouches", {{"value", BoolText(value)}});
    _blocksTouches = value;
}

bool TouchesReach(const Engine::Component& component) {
    if (!component.IsAlive() || !component.IsActiveAndEnabled()) {
        return false;
    }
    // The walk starts at the component's own object and ends past the root; one group that fails
    // either test is enough to refuse the touch, however its ancestors are set.
    for (auto object = component.SceneObjectPtr(); object; object = object->Parent()) {
        for (const auto& group : object->FindComponents<UiGroup>()) {
            if (!group->Interactable() || !group->BlocksTouches()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Kavu::Platform::UI
