#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {

// Where the configuration now held came from: nothing fetched or cached, kept from an earlier fetch, or the fetch
// just made.
#define KAVU_CONFIG_ORIGIN(X) X(Default, 0) X(Cached, 1) X(Remote, 2)
KAVU_ENUM(ConfigOrigin, std::int32_t, KAVU_CONFIG_ORIGIN);

// The attribute records a fetch sends; the game always sends them empty.
struct UserAttributes {};
struct AppAttributes {};

// What a completed fetch reports; the game does not look at it.
struct ConfigResponse {
    bool succeeded = false;
};

// The remote-configuration service with anonymous sign-in.
struct IRemoteConfigService {
    virtual ~IRemoteConfigService() = default;

    virtual Async::Task<> InitializeAsync(std::string environmentName) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Async::Task<> SignInAnonymouslyAsync() = 0;

    // Raised on every fetch completion, whatever its outcome.
    virtual Engine::EventView<const ConfigResponse&> FetchCompleted() = 0;
    virtual Async::Task<> FetchConfigsAsync(UserAttributes userAttributes, AppAttributes appAttributes) = 0;

    virtual ConfigOrigin Origin() const = 0;
    // `defaultValue` when the key is missing or its value is not a 32-bit integer; never fails.
    virtual std::int32_t GetInt(std::string key, std::int32_t defaultValue) const = 0;
};

}  // namespace Kavu::Platform::Sdk
