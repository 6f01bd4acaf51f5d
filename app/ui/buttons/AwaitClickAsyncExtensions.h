#pragma once

#include <functional>

#include "app/ui/buttons/ButtonClick.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::UI::Buttons {

class AwaitClickAsyncExtensions {
public:
    // Runs `action` when the awaited click ends with Clicked; with Canceled nothing runs. Returns at once.
    static void OnClick(const Platform::Async::Task<ButtonClick>& source, std::function<void()> action) {
        source.ContinueWith([action = std::move(action)](ButtonClick click) {
            if (click == ButtonClick::Clicked && action) {
                action();
            }
        });
    }
};

}  // namespace Kavu::Brask::Application::UI::Buttons
