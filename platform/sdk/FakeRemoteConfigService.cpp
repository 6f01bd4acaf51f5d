/*
 * Replays scripted remote-configuration behaviour and logs the calls the game makes. Setters store
 * delays, failure flags and queued answer lists. The asynchronous calls log themselves, then pass
 * that state by value to one of two coroutines: one finishes a plain call, the other plays out a
 * fetch. A script therefore has to be in place before the call that uses it. Origin and values are
 * shared by the cache setter, the fetch and the getters, so the latest write wins.
 */
#include "platform/sdk/FakeRemoteConfigService.h"

#include <charconv>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/sdk/SdkCallRecord.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {
void FakeRemoteConfigService::SetCached(std::map<std::string, std::string> values) {
    _origin = ConfigOrigin::Cached;
    _values = std::move(values);
}

void FakeRemoteConfigService::ScriptFetch(std::vector<Answer> answers) {
    _fetches.push_back(std::move(answers));
}

void FakeRemoteConfigService::SetInitialize(std::int64_t delayMs, bool fails) {
    _initializeDelayMs = delayMs;
    _initializeFails = fails;
}

void FakeRemoteConfigService::SetSignIn(std::int64_t delayMs, bool fails) {
    _signInDelayMs = delayMs;
    _signInFails = fails;
}

Async::Task<> FakeRemoteConfigService::InitializeAsync(std::string environmentName) {
    RecordSdkCall(Subject, "Initialize", {{"environment", environmentName}});
    return Complete(_initializeDelayMs, _initializeFails, "Remote configuration initialisation failed");
}

bool FakeRemoteConfigService::IsSignedIn() const {
    RecordSdkCall(Subject, "IsSignedIn", {{"result", _signedIn ? "True" : "False"}});
    return _signedIn;
}

Async::Task<> FakeRemoteConfigService::SignInAnonymouslyAsync() {
    RecordSdkCall(Subject, "SignInAnonymously");
    // The flag changes at the call, not when the task ends, so IsSignedIn already reports true
    // during the delay. A scripted failure leaves the earlier value alone.
    if (!_signInFails) {
        _signedIn = true;
    }
    return Complete(_signInDelayMs, _signInFails, "Anonymous sign-in failed");
}

Engine::EventView<const ConfigResponse&> FakeRemoteConfigService::FetchCompleted() {
    return Engine::EventView(_fetchCompleted);
}

Async::Task<> FakeRemoteConfigService::FetchConfigsAsync(UserAttributes userAttributes, AppAttributes appAttributes) {
    static_cast<void>(userAttributes);
    static_cast<void>(appAttributes);
    RecordSdkCall(Subject, "FetchConfigs");
    if (_fetches.empty()) {
        // Unreachable service: the fetch never ends.
        return Async::CompletionSource<>().GetTask();
    }
    // The script leaves the queue before the coroutine starts, so an overlapping fetch, or one
    // started from a completion handler, takes the next script.
    auto answers = std::move(_fetches.front());
    _fetches.pop_front();
    return Answering(std::move(answers));
}

ConfigOrigin FakeRemoteConfigService::Origin() const {
    return _origin;
}

std::int32_t FakeRemoteConfigService::GetInt(std::string key, std::int32_t defaultValue) const {
    std::int32_t result = defaultValue;
    if (const auto it = _values.find(key); it != _values.end()) {
        const auto& text = it->second;
        std::int32_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // from_chars stops at the first character that is not a digit, so the end check is what
        // rejects "12abc". For "3000000000" it reports a range error. Both leave the default in
        // `result`.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            result = parsed;
        }
    }
    RecordSdkCall(Subject, "GetInt", {{"key", key}, {"value", std::to_string(result)}});
    return result;
}

Async::Task<> FakeRemoteConfigService::Complete(std::int64_t delayMs, bool fails, std::string what) {
    if (delayMs > 0) {
        co_await Async::Delay(delayMs);
    }
    if (fails) {
        throw Engine::InvalidOperationError(what);
    }
}

Async::Task<> FakeRemoteConfigService::Answering(std::vector<Answer> answers) {
    std::int64_t elapsedMs = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto answer = answers[i];
        // Delays count from the start of the fetch, so answers at 100 and 250 wait 100 ms and then
        // 150 ms. An answer with the same delay as the one before follows without waiting.
        const auto waitMs = answer.delayMs - elapsedMs;
        if (waitMs > 0) {
            co_await Async::Delay(waitMs);
        }
        elapsedMs = answer.delayMs;
        // State is replaced before the event is raised, so a handler that calls Origin or GetInt
        // reads this answer. The whole map is swapped, even when `succeeded` is false.
        _origin = answer.origin;
        _values = std::move(answer.values);
        RecordSdkCall(Subject, "FetchCompleted",
               {{"origin", Text::EnumName(_origin)}, {"succeeded", answer.succeeded ? "True" : "False"}});
        const ConfigResponse response{answer.succeeded};
        _fetchCompleted.Raise(response);
    }
}

}  // namespace Kavu::Platform::Sdk
