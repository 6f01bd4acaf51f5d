#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Keys {

// The key icons of the gameplay screen.
struct IKeysDisplayController {
    virtual ~IKeysDisplayController() = default;

    virtual void ShowNewKey() = 0;
    virtual Platform::Async::Task<> LoseAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Keys
