#include "platform/sdk/FakeAdNetwork.h"

#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {
namespace {

void Record(std::string verb, Engine::LogFields fields = {}) {
    Engine::HeadlessEngine::Current().Record("sdk", std::string(FakeAdNetwork::Subject), std::move(verb),
                                             std::move(fields));
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void FakeAdNetwork::QueueReady(std::vector<bool> answers) {
    for (const bool answer : answers) {
        _queuedReady.push_back(answer);
    }
}

void FakeAdNetwork::Init(std::string appKey, std::vector<AdUnit> adUnits) {
    static_cast<void>(appKey);
    std::string units;
    for (const auto unit : adUnits) {
        if (!units.empty()) {
            units += ',';
        }
        units += Text::EnumName(unit);
    }
    Record("Init", {{"adUnits", units}});
    if (_initializationDelayMs) {
        Initializing(*_initializationDelayMs).Forget();
    }
}

bool FakeAdNetwork::IsInterstitialReady() {
    bool ready = _ready;
    if (!_queuedReady.empty()) {
        ready = _queuedReady.front();
        _queuedReady.pop_front();
    }
    Record("IsInterstitialReady", {{"result", Flag(ready)}});
    return ready;
}

void FakeAdNetwork::LoadInterstitial() {
    Record("LoadInterstitial");
}

void FakeAdNetwork::ShowInterstitial() {
    ++_shows;
    Record("ShowInterstitial");
    if (_showSucceeds) {
        Showing(_closedDelayMs).Forget();
    }
}

void FakeAdNetwork::OnApplicationPause(bool paused) {
    Record("OnApplicationPause", {{"paused", Flag(paused)}});
}

Async::Task<> FakeAdNetwork::Initializing(std::int64_t delayMs) {
    co_await Async::Delay(delayMs);
    Record("InitializationCompleted");
    _initializationCompleted.Raise();
}

Async::Task<> FakeAdNetwork::Showing(std::optional<std::int64_t> closedDelayMs) {
    co_await Async::NextFrame();
    Record("InterstitialShowSucceeded");
    _showSucceeded.Raise();
    if (!closedDelayMs) {
        co_return;
    }
    co_await Async::Delay(*closedDelayMs);
    Record("InterstitialClosed");
    _closed.Raise();
}

}  // namespace Kavu::Platform::Sdk
