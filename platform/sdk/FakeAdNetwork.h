#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAdNetwork.h"

namespace Kavu::Platform::Sdk {

// A scriptable ad network. Initialisation completes after a scripted delay (or never); readiness is a standing
// answer, optionally preceded by queued answers for the next checks; a show reports success in the next frame and
// its close after a scripted delay (or never). Every call is recorded on the `sdk` channel, subject "AdNetwork";
// the application key is accepted and ignored.
class FakeAdNetwork : public virtual IAdNetwork, public virtual Engine::Managed {
public:
    static constexpr std::string_view Subject = "AdNetwork";

    // Empty: the initialisation never completes.
    void SetInitializationDelay(std::optional<std::int64_t> delayMs) { _initializationDelayMs = delayMs; }
    void SetReady(bool ready) { _ready = ready; }
    // Answers for the next readiness checks, in order, before the standing answer.
    void QueueReady(std::vector<bool> answers);
    // A declined show reports neither success nor a close.
    void SetShowSucceeds(bool succeeds) { _showSucceeds = succeeds; }
    // Empty: a shown interstitial never reports its close.
    void SetClosedDelay(std::optional<std::int64_t> delayMs) { _closedDelayMs = delayMs; }

    int ShowCount() const { return _shows; }

    void Init(std::string appKey, std::vector<AdUnit> adUnits) override;
    Engine::EventView<> InitializationCompleted() override { return Engine::EventView(_initializationCompleted); }
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    Engine::EventView<> InterstitialClosed() override { return Engine::EventView(_closed); }
    Engine::EventView<> InterstitialShowSucceeded() override { return Engine::EventView(_showSucceeded); }
    void OnApplicationPause(bool paused) override;

private:
    Async::Task<> Initializing(std::int64_t delayMs);
    Async::Task<> Showing(std::optional<std::int64_t> closedDelayMs);

    std::optional<std::int64_t> _initializationDelayMs = 0;
    bool _ready = true;
    std::deque<bool> _queuedReady;
    bool _showSucceeds = true;
    std::optional<std::int64_t> _closedDelayMs = 1000;
    int _shows = 0;
    Engine::Event<> _initializationCompleted;
    Engine::Event<> _closed;
    Engine::Event<> _showSucceeded;
};

}  // namespace Kavu::Platform::Sdk
