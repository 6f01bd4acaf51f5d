/*
 * Keeps a slider's value within its limits: changes of the value or of a limit all end in
 * WriteValue, which raises the event only when the clamped value differs.
 */
#include "platform/ui/Slider.h"

#include "platform/text/NumberText.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void Slider::SetMinValue(float value) {
    RecordUi(*this, "SetMinValue", {{"value", Text::FormatFloat(value)}});
    _minValue = value;
    WriteValue(_value);
}

void Slider::SetMaxValue(float value) {
    RecordUi(*this, "SetMaxValue", {{"value", Text::FormatFloat(value)}});
    _maxValue = value;
    // Lowering the maximum to 0.5 while the value is 0.8 moves the value to 0.5 and raises
    // ValueChanged.
    WriteValue(_value);
}

void Slider::SetValue(float value) {
    RecordUi(*this, "SetValue", {{"value", Text::FormatFloat(Clamp(value))}});
    WriteValue(value);
}

void Slider::WriteValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == _value) {
        return;
    }
    // Stored before the event, so a listener reading Value() sees the new one.
    _value = clamped;
    _valueChanged.Raise(clamped);
}

float Slider::Clamp(float value) const {
    if (value < _minValue) {
        return _minValue;
    }
    return value > _maxValue ? _maxValue : value;
}

}  // namespace Kavu::Platform::UI
