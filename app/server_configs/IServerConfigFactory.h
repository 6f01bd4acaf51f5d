#pragma once

#include <memory>

#include "app/server_configs/IServerConfig.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::ServerConfigs {

struct IServerConfigFactory {
    virtual ~IServerConfigFactory() = default;

    // Completes at the latest about two seconds after the call, whatever the service does.
    virtual Platform::Async::Task<std::shared_ptr<IServerConfig>> CreateAsync() = 0;
};

}  // namespace Kavu::Brask::Application::ServerConfigs
