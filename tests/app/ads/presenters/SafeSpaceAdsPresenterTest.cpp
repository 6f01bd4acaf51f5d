/*
 * Tests the order and timing of the hub's ad sequence on the engine's virtual clock. Recording
 * doubles for the TV set, cameras and fade write to the event log, while the scheduler and the ad
 * network integration are the real classes on top of a fake network. A test makes an ad due,
 * starts the presenter, and then measures when each record appeared relative to the start. The
 * last test calls the integration directly, without the presenter.
 */
#include "app/ads/presenters/SafeSpaceAdsPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/ads/integrations/ad_network/AdNetworkIntegration.h"
#include "app/ads/schedulers/AdsScheduler.h"
#include "platform/async/Waits.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/sdk/FakeAdNetwork.h"
#include "tests/app/ads/AdsDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Ads::Presenters {
namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

void Note(const std::string& subject, const std::string& verb) {
    Eng::HeadlessEngine::Current().Record("test", subject, verb);
}

// The strings are taken by value because the coroutine resumes after the caller's temporaries are
// gone. Two records result, the verb at the start and the verb with Done added after the delay:
// Show, then ShowDone 1000 ms later.
Async::Task<> NoteAfter(std::string subject, std::string verb, std::int64_t ms) {
    Note(subject, verb);
    co_await Async::Delay(ms);
    Note(subject, verb + "Done");
}

// Only ShowAds and ShowNoise leave records. The asynchronous methods complete at once and so add
// nothing to the measured times.
class RecordingTvSet : public virtual ITvSetPresenter, public virtual Eng::Managed {
public:
    Async::Task<> ShowActualAsync() override { return Async::CompletedTask(); }
    void ShowCutscene() override {}
    void ShowAds() override { Note("TvSet", "ShowAds"); }
    void ShowNoise() override { Note("TvSet", "ShowNoise"); }
    Async::Task<> TurnOffCutsceneAsync() override { return Async::CompletedTask(); }
    Async::Task<> TurnOffAsync() override { return Async::CompletedTask(); }
};

// Camera switches settle after 300 ms.
class RecordingCameras : public virtual SafeSpaces::Cameras::ISafeSpaceCameraPresenter, public virtual Eng::Managed {
public:
    Async::Task<> SetStandardCameraAsync() override { return NoteAfter("Cameras", "Standard", 300); }
    Async::Task<> SetCanCameraAsync() override { return NoteAfter("Cameras", "Can", 300); }
    Async::Task<> SetUpgradesCameraAsync() override { return NoteAfter("Cameras", "Upgrades", 300); }
    Async::Task<> SetTvSetCameraAsync() override { return NoteAfter("Cameras", "TvSet", 300); }
};

// Each fade lasts 1000 ms, a figure the expected times below depend on.
class RecordingFade : public virtual Gameplay::UI::Fading::IFadingScreenController, public virtual Eng::Managed {
public:
    Async::Task<> ShowAsync() override { return NoteAfter("Fade", "Show", 1000); }
    Async::Task<> HideAsync() override { return NoteAfter("Fade", "Hide", 1000); }
};

class SafeSpaceAdsPresenterTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        network = std::make_shared<Platform::Sdk::FakeAdNetwork>();
        integration = Integrations::AdNetwork::AdNetworkIntegration::Create(network);
        // The setting of 1 makes an ad due after a single death, which is what MakeDue relies on.
        scheduler = std::make_shared<Schedulers::AdsScheduler>(Testing::AdsSettingsFunc(1), integration);
        presenter = std::make_shared<SafeSpaceAdsPresenter>(scheduler, std::make_shared<RecordingTvSet>(),
                                                            std::make_shared<RecordingCameras>(),
                                                            std::make_shared<RecordingFade>(), scopeSource.Token());
    }

    // Counts one death and expects the scheduler to allow an ad. A failed ASSERT_TRUE leaves only
    // this helper, so the calling test would still run on.
    void MakeDue() {
        bool canShowInt = false;
        scheduler->CountDeathsSinceInt(canShowInt);
        ASSERT_TRUE(canShowInt);
    }

    // Milliseconds from `startUs` to the first record matching the query.
    std::int64_t MsOf(const Eng::LogQuery& query) const {
        // Searches the whole log and takes the first match, so startUs must be set just before the
        // sequence begins; left at 0, it would give time since the clock's zero.
        const auto found = Eng::HeadlessEngine::Current().Events().Find(query);
        if (found.empty()) {
            ADD_FAILURE() << "not logged: " << query.subject << " " << query.verb;
            // ADD_FAILURE does not stop the test, and -1 cannot equal any of the expected times.
            return -1;
        }
        return (found.front()->timeUs - startUs) / 1000;
    }

    std::shared_ptr<Platform::Sdk::FakeAdNetwork> network;
    std::shared_ptr<Integrations::AdNetwork::AdNetworkIntegration> integration;
    std::shared_ptr<Schedulers::AdsScheduler> scheduler;
    // Its token goes to the presenter, so cancelling it plays the part of the hub's scope ending.
    Async::CancellationSource scopeSource;
    std::shared_ptr<SafeSpaceAdsPresenter> presenter;
    std::int64_t startUs = 0;
};

// The times add up step by step. The camera starts at 4000 and settles at 4300, the fade starts at
// 6300 and ends at 7300, when noise and ad begin. The ad closes 5010 ms later at 12310, the fade
// hides until 13310, and the camera takes 300 more, ending at 13610.
TEST_F(SafeSpaceAdsPresenterTest, RunsTheTvSequenceAtItsVirtualTimes) {
    network->SetClosedDelay(5000);
    MakeDue();
    startUs = Engine().NowUs();
    Await(presenter->TryShowIntAsync());

    EXPECT_EQ(MsOf({"test", "TvSet", "ShowAds", {}}), 0);
    EXPECT_EQ(MsOf({"test", "Cameras", "TvSet", {}}), 4000);
    EXPECT_EQ(MsOf({"test", "Fade", "Show", {}}), 6300);
    EXPECT_EQ(MsOf({"test", "TvSet", "ShowNoise", {}}), 7300);
    EXPECT_EQ(MsOf({"sdk", "AdNetwork", "ShowInterstitial", {}}), 7300);
    EXPECT_EQ(MsOf({"sdk", "AdNetwork", "InterstitialClosed", {}}), 12310);
    EXPECT_EQ(MsOf({"test", "Fade", "Hide", {}}), 12310);
    EXPECT_EQ(MsOf({"test", "Cameras", "Standard", {}}), 13310);
    EXPECT_EQ((Engine().NowUs() - startUs) / 1000, 13610);
    // An ad that was shown is no longer due.
    EXPECT_FALSE(scheduler->CanShowIntAfterDeath());
}

TEST_F(SafeSpaceAdsPresenterTest, AnAdThatNeverClosesEndsAtTheTimeLimitAsNotShown) {
    // With no delay value the fake never reports the ad closed, so only the integration's own time
    // limit can end the show.
    network->SetClosedDelay(std::nullopt);
    MakeDue();
    startUs = Engine().NowUs();
    // The larger allowance must cover the lead-in of 7300 ms, the show limit and the closing
    // steps.
    Await(presenter->TryShowIntAsync(), 120000);

    const auto limit = Integrations::AdNetwork::AdNetworkIntegration::ShowTimeLimitMs;
    EXPECT_EQ(MsOf({"test", "Fade", "Hide", {}}), 7300 + limit);
    // The last 1300 ms are 1000 for hiding the fade and 300 for the camera to settle.
    EXPECT_EQ(MsOf({"test", "Cameras", "StandardDone", {}}), 7300 + limit + 1300);
    // Not shown: it stays due for the next hub start.
    EXPECT_TRUE(scheduler->CanShowIntAfterDeath());
}

// With no death counted, the task is already complete when the call returns, and the doubles
// record nothing.
TEST_F(SafeSpaceAdsPresenterTest, NothingDueDoesNothing) {
    const auto mark = Engine().Events().Mark();
    EXPECT_TRUE(presenter->TryShowIntAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(Engine().Events().Find({"test", "", "", {}}, mark).empty());
}

TEST_F(SafeSpaceAdsPresenterTest, TheSequenceStopsWithTheHubsScope) {
    MakeDue();
    const auto task = presenter->TryShowIntAsync();
    // One second in, the sequence is still in the wait before the camera switch at 4000 ms, so
    // cancelling here must keep that switch from happening.
    RunFor(1000);
    scopeSource.Cancel();
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    ExpectNotLogged({"test", "Cameras", "TvSet", {}});
}

// Both calls must get a result from one network show. If the second replaced the first's pending
// task, the first would never complete; here the network shows once and the event is raised once.
TEST_F(SafeSpaceAdsPresenterTest, ASecondShowWhilePendingJoinsTheFirstInsteadOfStrandingIt) {
    network->SetClosedDelay(1000);
    int shown = 0;
    integration->IntShown().Subscribe([&shown] { ++shown; });
    const auto first = integration->TryShowIntAsync();
    const auto second = integration->TryShowIntAsync();
    // Covers the 1000 ms closing delay plus 10 ms for the close to be delivered.
    RunFor(1010);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(network->ShowCount(), 1);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Kavu::Brask::Application::Ads::Presenters
