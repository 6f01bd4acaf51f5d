/*
 * Checks how a keys provider moves keys between two counts, those collected in the current run and
 * those saved at a checkpoint. Collect raises the run count, Save adds it to the saved count and
 * answers with the door's state, and Loose or ResetCollected drops it. The provider also makes
 * issuers for the keys still missing, whose draws come from the fixture's random queue.
 */
#include "app/keys/KeysProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/keys/KeysIssuer.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Keys = Kavu::Brask::Application::Keys;
using Kavu::Brask::Application::Episodes::Configs::Base::EpisodeKind;
using Kavu::Brask::Application::Episodes::Playthrough::IPlaythroughProvider;
using Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;
using Kavu::Platform::DI::Func;

std::shared_ptr<Keys::IKeysProvider> Provider(int required, int saved) {
    // After the tutorial the easy episode is the current one; every other kind is a replay.
    const std::shared_ptr<IPlaythroughProvider> playthrough =
        std::make_shared<Kavu::Brask::Application::Episodes::Playthrough::PlaythroughProvider>(
            Kavu::Brask::Application::Progresses::Playthroughs::PlaythroughProgress(
                Kavu::Brask::Application::Episodes::Playthrough::Playthrough::TutorialComplete,
                Kavu::Brask::Application::Episodes::Playthrough::TeleportKind::None));
    return Keys::KeysProviderFactory(std::make_shared<Keys::KeysIssuerFactory>(),
                                     Func<IPlaythroughProvider>([playthrough] { return playthrough; }))
        .Create(required, saved);
}

// The handlers capture this, so a recorder must not be copied or moved once built, and must
// outlive the last event of its provider.
struct Recorder {
    explicit Recorder(Keys::IKeysProvider& provider) {
        provider.Collected().Subscribe([this] { ++collected; });
        provider.Lost().Subscribe([this](std::int32_t count) { lost.push_back(count); });
    }
    int collected = 0;
    std::vector<std::int32_t> lost;
};

// The provider records what it counts, so it runs on an engine.
class KeysProviderTest : public Kavu::Testing::EngineFixture {};

TEST_F(KeysProviderTest, TheCheckPointBanksTheRunsKeysAndUnlocksOnceTheRequiredCountIsReached) {
    const auto provider = Provider(3, 1);
    Recorder recorder(*provider);
    provider->Collect();
    provider->Collect();
    EXPECT_EQ(recorder.collected, 2);
    // 1 saved plus 2 collected reaches the 3 required. The run count goes back to 0, so a second
    // Save would not add the same keys again.
    EXPECT_EQ(provider->Save(), DoorState::Unlocked);
    EXPECT_EQ(provider->SavedKeys(), 3);
    EXPECT_EQ(provider->CollectedCount(), 0);

    const auto closed = Provider(3, 0);
    closed->Collect();
    // 0 + 1 is below 3, so the door stays closed, yet the key is banked.
    EXPECT_EQ(closed->Save(), DoorState::Closed);
    EXPECT_EQ(closed->SavedKeys(), 1);

    const auto record = [](std::string_view verb, Kavu::Platform::Engine::LogFields fields) {
        return Kavu::Platform::Engine::LogQuery{"game", "KeysProvider", std::string(verb), std::move(fields)};
    };
    // Both providers write to the same log, so their records follow one another, and the collected
    // count starts at 1 again for the second.
    ExpectSequence({record("KeyCollected", {{"collected", "1"}}), record("KeyCollected", {{"collected", "2"}}),
                    record("CheckPointDoor", {{"state", "Unlocked"}, {"saved", "3"}, {"required", "3"}}),
                    record("KeyCollected", {{"collected", "1"}}),
                    record("CheckPointDoor", {{"state", "Closed"}, {"saved", "1"}, {"required", "3"}})});
}

TEST_F(KeysProviderTest, NoKeysModeOpensTheDoorAndLeavesTheCounts) {
    const auto provider = Provider(3, 1);
    provider->SetNoKeysMode(true);
    provider->Collect();
    EXPECT_EQ(provider->RequiredCount(), 0);
    // In this mode Save opens the door without banking: the saved count stays 1 and the collected
    // key stays in the run.
    EXPECT_EQ(provider->Save(), DoorState::Opened);
    EXPECT_EQ(provider->SavedKeys(), 1);
    EXPECT_EQ(provider->CollectedCount(), 1);
    provider->SetNoKeysMode(false);
    EXPECT_EQ(provider->RequiredCount(), 3);
}

TEST_F(KeysProviderTest, LooseLosesOnlyTheRunsKeysAndRaisesOnlyWhenThereWereSome) {
    const auto provider = Provider(3, 1);
    Recorder recorder(*provider);
    provider->Loose();
    EXPECT_TRUE(recorder.lost.empty());
    provider->Collect();
    provider->Collect();
    provider->Loose();
    // This second call finds a run count of 0, so the recorder holds a single loss of 2.
    provider->Loose();
    EXPECT_EQ(recorder.lost, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(provider->SavedKeys(), 1);
    provider->Collect();
    // Drops the key as Loose does but without the event, so the number of recorded losses stays 1.
    provider->ResetCollected();
    EXPECT_EQ(provider->CollectedCount(), 0);
    EXPECT_EQ(recorder.lost.size(), 1u);
}

class KeysProviderIssuerTest : public Kavu::Testing::EngineFixture {};

TEST_F(KeysProviderIssuerTest, TheIssuerHandsOutTheKeysStillMissingAndNoneOnAReplay) {
    const auto provider = Provider(3, 1);
    const auto issuer = provider->CreateKeysIssuer(EpisodeKind::Easy);
    // Three winning draws for 3 - 1 = 2 missing keys, so one is left at the end if the refused
    // calls take none.
    QueueRandom({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(issuer->TryIssue());
    EXPECT_TRUE(issuer->TryIssue());
    EXPECT_FALSE(issuer->TryIssue()) << "two were missing";
    EXPECT_FALSE(provider->CreateKeysIssuer(EpisodeKind::Hard)->TryIssue()) << "a replay hands out none";
    // More keys saved than required, 3 - 5 = -2 missing, also means an issuer that hands out
    // nothing.
    EXPECT_FALSE(Provider(3, 5)->CreateKeysIssuer(EpisodeKind::Easy)->TryIssue());
    EXPECT_FLOAT_EQ(Kavu::Platform::Engine::Random::Value(), 0.0f) << "no issuer without keys drew";
}

}  // namespace
