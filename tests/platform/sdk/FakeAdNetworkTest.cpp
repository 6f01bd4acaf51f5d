/*
 * A scripted ad network is driven through initialisation, a readiness query, a show and a close,
 * while counters fed by its events record what has arrived. Time moves only through RunFor and
 * RunFrames, so each check sits just before or just after the moment an event is due.
 */
#include "platform/sdk/FakeAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/EngineFixture.h"

namespace Kavu::Platform::Sdk {
namespace {

class FakeAdNetworkTest : public Testing::EngineFixture {};

TEST_F(FakeAdNetworkTest, ScriptedInitialisationShowAndCloseArriveAtTheirFramesAndTheKeyIsNeverLogged) {
    auto network = std::make_shared<FakeAdNetwork>();
    network->SetInitializationDelay(50);
    network->SetClosedDelay(300);
    int initialized = 0;
    int succeeded = 0;
    int closed = 0;
    network->InitializationCompleted().Subscribe([&initialized] { ++initialized; });
    network->InterstitialShowSucceeded().Subscribe([&succeeded] { ++succeeded; });
    network->InterstitialClosed().Subscribe([&closed] { ++closed; });

    network->Init("0123abcde", {AdUnit::Interstitial});
    // 40 of the 50 ms delay have passed; the next 10 reach it.
    RunFor(40);
    EXPECT_EQ(initialized, 0);
    RunFor(10);
    EXPECT_EQ(initialized, 1);

    // The queued answer serves one query only, so the second query reads ready again.
    network->QueueReady({false});
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_TRUE(network->IsInterstitialReady());
    network->ShowInterstitial();
    EXPECT_EQ(succeeded, 0);
    RunFrames(1);
    EXPECT_EQ(succeeded, 1);
    // The 300 ms count from the reported success, not from the show call a frame earlier: 290 is
    // too soon, 300 closes.
    RunFor(290);
    EXPECT_EQ(closed, 0);
    RunFor(10);
    EXPECT_EQ(closed, 1);

    ExpectSequence({{"sdk", "AdNetwork", "Init", {{"adUnits", "Interstitial"}}},
                    {"sdk", "AdNetwork", "InitializationCompleted", {}},
                    {"sdk", "AdNetwork", "IsInterstitialReady", {{"result", "False"}}},
                    {"sdk", "AdNetwork", "ShowInterstitial", {}},
                    {"sdk", "AdNetwork", "InterstitialShowSucceeded", {}},
                    {"sdk", "AdNetwork", "InterstitialClosed", {}}});
    // Searches every recorded event, so a key leaking into any of them fails the test.
    for (const auto& record : Engine().Events().Records()) {
        EXPECT_EQ(record.Text().find("0123abcde"), std::string::npos) << record.Text();
    }
}

}  // namespace
}  // namespace Kavu::Platform::Sdk
