/*
 * Logs a requested colour or fill amount on the ui channel and then stores it; the fill is kept as
 * given, without clamping.
 */
#include "platform/ui/Image.h"

#include "platform/text/NumberText.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void Image::SetColor(UI::Color color) {
    RecordUi(*this, "SetColor", {{"color", color.ToHtml()}});
    _color = color;
}

void Image::SetFillAmount(float value) {
    RecordUi(*this, "SetFillAmount", {{"fill", Text::FormatFloat(value)}});
    _fillAmount = value;
}

}  // namespace Kavu::Platform::UI
