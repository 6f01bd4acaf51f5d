#pragma once

#include <string>

namespace Kavu::Platform::Sdk {

// What a real build would carry for the outside services. The host may set them; they are empty by default, the
// fakes accept and ignore them, and nothing writes them into the event log.
struct SdkSettings {
    std::string adNetworkAppKey;
    std::string remoteConfigProject;

    // The settings of the current engine; reset with it.
    static SdkSettings& Current();
};

}  // namespace Kavu::Platform::Sdk
