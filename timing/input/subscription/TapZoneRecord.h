#pragma once

#include <string_view>

#include "timing/input/controllers/IUserInputController.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

// Records IUserInputSubscriber::TapZoneArmedVerb for the controller's tap path; a controller without one is a place
// nobody can tap, and goes unrecorded.
void RecordTapZoneArmed(const Controllers::IUserInputController& controller, std::string_view zone);

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
