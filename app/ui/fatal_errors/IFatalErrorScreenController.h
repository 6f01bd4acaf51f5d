#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::UI::FatalErrors {

struct IFatalErrorScreenController {
    virtual ~IFatalErrorScreenController() = default;

    // Shows the fatal-error screen, waits for its replay button and hides the screen again. Only the most recent
    // wait is answered by a press: one that a newer wait took the button from ends cancelled and leaves the screen
    // to that one.
    virtual Platform::Async::Task<> AwaitReplayAsync() = 0;
};

}  // namespace Kavu::Brask::Application::UI::FatalErrors
