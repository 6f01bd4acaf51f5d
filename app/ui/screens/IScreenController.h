/*
 * A screen that can be shown or hidden, either over time with an awaitable task or at once.
 */
#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::UI::Screens {

struct IScreenController {
    virtual ~IScreenController() = default;

    virtual Platform::Async::Task<> ShowAsync(bool value) = 0;
    virtual void ShowInstant(bool value) = 0;
};

}  // namespace Kavu::Brask::Application::UI::Screens
