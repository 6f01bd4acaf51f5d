/*
 * Logs each requested label change on the ui channel, then stores it, even when it equals the
 * current value.
 */
#include "platform/ui/TextLabel.h"

#include <utility>

#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void TextLabel::SetText(std::string text) {
    // Must come before the move below, which empties text of its content.
    RecordUi(*this, "SetText", {{"text", text}});
    _text = std::move(text);
}

void TextLabel::SetColor(UI::Color color) {
    RecordUi(*this, "SetColor", {{"color", color.ToHtml()}});
    _color = color;
}

void TextLabel::SetMaxVisibleCharacters(std::int32_t count) {
    RecordUi(*this, "SetMaxVisibleCharacters", {{"count", std::to_string(count)}});
    _maxVisibleCharacters = count;
}

}  // namespace Kavu::Platform::UI
