/*
 * Plays an ad network from scripted settings, recording the calls it receives. Init and
 * ShowInterstitial return at once and leave detached tasks to raise the events later. The delays
 * are handed to those tasks when they start, so changing a setting afterwards affects only later
 * calls.
 */
#include "platform/sdk/FakeAdNetwork.h"

#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/sdk/SdkCallRecord.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {
namespace {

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
    RecordSdkCall(Subject, "Init", {{"adUnits", units}});
    // Tests whether a delay is set, not its value: zero still starts the task and raises the
    // event, while an empty one starts nothing.
    if (_initializationDelayMs) {
        Initializing(*_initializationDelayMs).Forget();
    }
}

bool FakeAdNetwork::IsInterstitialReady() {
    // With false, false queued and a standing answer of true, three checks give false, false,
    // true.
    bool ready = _ready;
    if (!_queuedReady.empty()) {
        ready = _queuedReady.front();
        _queuedReady.pop_front();
    }
    RecordSdkCall(Subject, "IsInterstitialReady", {{"result", Flag(ready)}});
    return ready;
}

void FakeAdNetwork::LoadInterstitial() {
    RecordSdkCall(Subject, "LoadInterstitial");
}

void FakeAdNetwork::ShowInterstitial() {
    // Counted before the outcome is decided, so a declined show counts too.
    ++_shows;
    RecordSdkCall(Subject, "ShowInterstitial");
    if (_showSucceeds) {
        Showing(_closedDelayMs).Forget();
    }
}

void FakeAdNetwork::OnApplicationPause(bool paused) {
    RecordSdkCall(Subject, "OnApplicationPause", {{"paused", Flag(paused)}});
}

Async::Task<> FakeAdNetwork::Initializing(std::int64_t delayMs) {
    co_await Async::Delay(delayMs);
    RecordSdkCall(Subject, "InitializationCompleted");
    _initializationCompleted.Raise();
}

Async::Task<> FakeAdNetwork::Showing(std::optional<std::int64_t> closedDelayMs) {
    co_await Async::NextFrame();
    RecordSdkCall(Subject, "InterstitialShowSucceeded");
    _showSucceeded.Raise();
    if (!closedDelayMs) {
        co_return;
    }
    // The delay runs from the success report, not from the call to ShowInterstitial.
    co_await Async::Delay(*closedDelayMs);
    RecordSdkCall(Subject, "InterstitialClosed");
    _closed.Raise();
}

}  // namespace Kavu::Platform::Sdk
