/*
 * The two ways a wait for a button can end: by a press or by a cancel.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::UI::Buttons {

#define KAVU_BUTTON_CLICK(X) X(Clicked, 0) X(Canceled, 1)
KAVU_ENUM(ButtonClick, std::int32_t, KAVU_BUTTON_CLICK);

}  // namespace Kavu::Brask::Application::UI::Buttons
