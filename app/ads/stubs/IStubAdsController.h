/*
 * Lets the stub integration await a placeholder show without depending on the scene component.
 */
#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Ads::Stubs {

struct IStubAdsController {
    virtual ~IStubAdsController() = default;

    virtual Platform::Async::Task<> ShowAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Stubs
