#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Platform::Sdk {

// A scriptable remote configuration. It starts with origin Default and no values (or with a cache), answers each
// fetch with the next scripted fetch's answers, each at its own delay after the fetch started, and never answers
// a fetch nothing was scripted for. Every call is recorded on the `sdk` channel, subject "RemoteConfigService".
class FakeRemoteConfigService : public virtual IRemoteConfigService, public virtual Engine::Managed {
public:
    static constexpr std::string_view Subject = "RemoteConfigService";

    // One completion of a fetch: the configuration it leaves in place and when it comes.
    struct Answer {
        std::int64_t delayMs = 0;
        ConfigOrigin origin = ConfigOrigin::Remote;
        // Values as text, so that a test can give one that is not an integer.
        std::map<std::string, std::string> values;
        bool succeeded = true;
    };

    // The configuration kept from an earlier run: origin Cached with these values.
    void SetCached(std::map<std::string, std::string> values);
    // The answers of the next fetch, in order (a second answer is a late repeat of the completion).
    void ScriptFetch(std::vector<Answer> answers);
    // A failing initialisation or sign-in faults its task with InvalidOperationError after `delayMs`.
    void SetInitialize(std::int64_t delayMs, bool fails = false);
    void SetSignIn(std::int64_t delayMs, bool fails = false);
    void SetSignedIn(bool value) { _signedIn = value; }

    bool HasFetchCompletedSubscribers() const { return _fetchCompleted.HasSubscribers(); }

    Async::Task<> InitializeAsync(std::string environmentName) override;
    bool IsSignedIn() const override;
    Async::Task<> SignInAnonymouslyAsync() override;
    Engine::EventView<const ConfigResponse&> FetchCompleted() override;
    Async::Task<> FetchConfigsAsync(UserAttributes userAttributes, AppAttributes appAttributes) override;
    ConfigOrigin Origin() const override;
    std::int32_t GetInt(std::string key, std::int32_t defaultValue) const override;

private:
    Async::Task<> Complete(std::int64_t delayMs, bool fails, std::string what);
    Async::Task<> Answering(std::vector<Answer> answers);

    std::deque<std::vector<Answer>> _fetches;
    ConfigOrigin _origin = ConfigOrigin::Default;
    std::map<std::string, std::string> _values;
    std::int64_t _initializeDelayMs = 0;
    bool _initializeFails = false;
    std::int64_t _signInDelayMs = 0;
    bool _signInFails = false;
    bool _signedIn = false;
    Engine::Event<const ConfigResponse&> _fetchCompleted;
};

}  // namespace Kavu::Platform::Sdk
