/*
 * Lets a caller set a label's text by key and await the change through the returned task.
 */
#pragma once

#include "app/texts/TextKey.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::UI::Texts {

struct IKavuTextController {
    virtual ~IKavuTextController() = default;

    virtual Platform::Async::Task<> SetTextAsync(Application::Texts::TextKey key) = 0;
};

}  // namespace Kavu::Brask::Application::UI::Texts
