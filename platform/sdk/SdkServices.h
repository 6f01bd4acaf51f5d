#pragma once

#include <memory>

#include "platform/sdk/FakeAdNetwork.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "platform/sdk/FakeRemoteConfigService.h"

namespace Kavu::Platform::Sdk {

// The outside services as this engine offers them: one scriptable fake of each, per engine. The game reaches them
// through its application scope; the host and the tests script them before the game starts.
struct SdkServices {
    std::shared_ptr<FakeRemoteConfigService> remoteConfig = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<FakeAnalyticsService> analytics = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<FakeAdNetwork> adNetwork = std::make_shared<FakeAdNetwork>();

    // The services of the current engine; reset with it.
    static SdkServices& Current();
};

}  // namespace Kavu::Platform::Sdk
