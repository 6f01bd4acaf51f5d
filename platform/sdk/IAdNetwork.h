#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {

#define KAVU_AD_UNIT(X) X(Interstitial, 0)
KAVU_ENUM(AdUnit, std::int32_t, KAVU_AD_UNIT);

// The ad network's SDK for interstitials. Its events come on the main thread.
struct IAdNetwork {
    virtual ~IAdNetwork() = default;

    // `appKey` is a build setting; it is never logged.
    virtual void Init(std::string appKey, std::vector<AdUnit> adUnits) = 0;
    virtual Engine::EventView<> InitializationCompleted() = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual Engine::EventView<> InterstitialClosed() = 0;
    virtual Engine::EventView<> InterstitialShowSucceeded() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Kavu::Platform::Sdk
