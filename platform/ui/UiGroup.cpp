#include "platform/ui/UiGroup.h"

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

}  // namespace Kavu::Platform::UI
