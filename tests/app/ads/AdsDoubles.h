/*
 * Test doubles for the ads code: an integration whose answers the test scripts, a settings reader
 * with a chosen death count, and an instance setter that keeps what it was given. None of them
 * waits, so timing is left to the code under test.
 */
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/ads/settings/AdsSettings.h"
#include "app/ads/settings/IAdsSettings.h"
#include "core/di/instances/IInstanceSetter.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Testing {

// Readiness answers in order, then a standing answer; shows give a scripted result at once.
class ScriptedAdsIntegration : public virtual Brask::Application::Ads::Integrations::IAdsIntegration,
                               public virtual Platform::Engine::Managed {
public:
    // Used up from the front, one per readiness check. With {false, false} and ready left true,
    // the third check is the first to answer true.
    std::deque<bool> readyAnswers;
    bool ready = true;
    bool showResult = true;
    int readyChecks = 0;
    int shows = 0;

    // Counts the call even when showResult is false, and does not raise intShown. A test that
    // needs the event raises it itself.
    Platform::Async::Task<bool> TryShowIntAsync() override {
        ++shows;
        return Platform::Async::FromResult(showResult);
    }
    bool IsIntReady() override {
        ++readyChecks;
        if (readyAnswers.empty()) {
            return ready;
        }
        const bool answer = readyAnswers.front();
        readyAnswers.pop_front();
        return answer;
    }
    Platform::Engine::EventView<> IntShown() override { return Platform::Engine::EventView(intShown); }

    Platform::Engine::Event<> intShown;
};

// The lambda holds the settings by shared pointer, so they live as long as the reader, and
// repeated calls return the same object.
inline Platform::DI::Func<Brask::Application::Ads::Settings::IAdsSettings> AdsSettingsFunc(std::int32_t intAfterDeath) {
    std::shared_ptr<Brask::Application::Ads::Settings::IAdsSettings> settings =
        std::make_shared<Brask::Application::Ads::Settings::AdsSettings>(intAfterDeath, 0);
    return Platform::DI::Func<Brask::Application::Ads::Settings::IAdsSettings>([settings] { return settings; });
}

// Keeps only the latest value for each setter, and both fields are null until their setter is
// called.
template <class T>
class RecordingInstanceSetter : public virtual Brask::Core::DI::Instances::IInstanceSetter<T>,
                                public virtual Platform::Engine::Managed {
public:
    void Set(std::shared_ptr<T> value) override { instance = std::move(value); }
    void SetReached(std::shared_ptr<T> value) override { reached = std::move(value); }

    std::shared_ptr<T> instance;
    std::shared_ptr<T> reached;
};

}  // namespace Kavu::Testing
