/*
 * Gives the gap its change test, which keeps rounding noise from reaching the listeners, and its
 * text form.
 */
#include "gameplay/positioning/gaps/Gap.h"

#include <cmath>

#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Gaps {

bool Gap::AreEqual(float left, float right) {
    // Strictly less, so a difference of exactly the threshold counts as a change.
    return std::fabs(left - right) < ChangeThreshold;
}

void Gap::SetValue(float value) {
    if (AreEqual(value, _value)) {
        return;
    }
    _value = value;
    _changed.Raise();
}

std::string Gap::ToString() const {
    return Platform::Text::FormatFloat(_value);
}

}  // namespace Kavu::Brask::Gameplay::Gaps
