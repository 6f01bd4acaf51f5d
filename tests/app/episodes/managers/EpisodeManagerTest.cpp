/*
 * Drives EpisodeManager through its factory with recording doubles in place of the keys and
 * balance services, so that many checks read the engine's event log instead of the objects. Make
 * turns a playthrough stage and a saved key count into a manager, and the tests then load,
 * advance, log or collect through it. The first keys provider belongs to the episode set up at
 * construction, and advancing sets up another. The number in names such as KeysProvider#1 and
 * KeysProvider#2 therefore tells which episode a logged call reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "app/episodes/managers/EpisodeManager.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/keys/KeysIssuer.h"
#include "core/utils/logs/GameLog.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

using Base::EpisodeKind;
using Brask::Application::Episodes::Managers::EpisodeManager;
using Brask::Application::Episodes::Managers::EpisodeManagerFactory;
using Brask::Application::Episodes::Managers::IEpisodeManager;
using Brask::Application::Episodes::Playthrough::PlaythroughProvider;
using Brask::Application::Texts::TextKey;
using Brask::Core::Utils::Logs::KavuException;
using Platform::Engine::LogQuery;
using P = Brask::Application::Episodes::Playthrough::Playthrough;
using T = Brask::Application::Episodes::Playthrough::TeleportKind;

// One object plays both progress roles, so Make can build the playthrough provider and the episode
// manager from the same record.
struct Progress : Brask::Application::Progresses::Playthroughs::IPlaythroughProgress,
                  Brask::Application::Progresses::Episodes::IKeysProgress {
    Progress(P playthrough, std::int32_t savedKeys) : playthrough(playthrough), savedKeys(savedKeys) {}
    P Playthrough() const override { return playthrough; }
    T TeleportKind() const override { return T::None; }
    std::int32_t SavedKeys() const override { return savedKeys; }
    P playthrough;
    std::int32_t savedKeys;
};

class EpisodeManagerTest : public EngineFixture {
protected:
    // Goes through the real factory and casts the result to the concrete class, because the tests
    // call members of several of its interfaces. A stage without a current episode makes this
    // throw, which one test below relies on.
    std::shared_ptr<EpisodeManager> Make(P playthrough, std::int32_t savedKeys = 0) {
        const auto progress = std::make_shared<Progress>(playthrough, savedKeys);
        // Kept in the fixture because the manager advances this same provider, and a test reads
        // the new stage back from it.
        _playthrough = std::make_shared<PlaythroughProvider>(*progress);
        EpisodeManagerFactory factory(
            _configs, std::make_shared<RecordingKeysProviderFactory>(), std::make_shared<TableBalanceFactory>(),
            std::make_shared<Brask::Application::Analytics::Episodes::EpisodeAnalyticsLoggerFactory>(
                std::make_shared<Platform::Sdk::FakeAnalyticsService>()),
            std::make_shared<Brask::Application::Keys::KeysIssuerFactory>());
        return std::dynamic_pointer_cast<EpisodeManager>(factory.Create(_playthrough, progress));
    }

    // Counts over the whole log, so the number is cumulative: two advances in one test give 2, not
    // 1 each time.
    std::size_t LevelUps() {
        return Engine().Events().Find(LogQuery{"sdk", "", "LogEvent", {{"name", "level_up"}}}).size();
    }

    std::shared_ptr<ConfigFactory> _configs = std::make_shared<ConfigFactory>();
    std::shared_ptr<PlaythroughProvider> _playthrough;
};

// HardComplete's current episode is the scorpion, hence next to last and titled Episode3. It
// requires 0 keys, yet the 2 saved ones must still reach its provider and be readable from the
// manager.
TEST_F(EpisodeManagerTest, ConstructionSetsUpThePlaythroughsEpisodeWithItsSavedKeys) {
    const auto manager = Make(P::HardComplete, 2);
    ExpectLogged(LogQuery{"keys", "KeysProvider#1", "Create", {{"required", "0"}, {"saved", "2"}}});
    EXPECT_TRUE(manager->IsNextToLast());
    EXPECT_FALSE(manager->IsTutorial());
    EXPECT_EQ(manager->Title(), TextKey::Episode3);
    EXPECT_EQ(manager->SavedKeys(), 2);
    // Construction sets up keys and navigation only; the path is built by a load, so callers get
    // null before the first one.
    EXPECT_EQ(manager->GetBuiltEpisode(), nullptr);
    EXPECT_EQ(LevelUps(), 0U);
}

// Starts from the narrowest pointer and casts across to the other interfaces at run time. Base
// subobjects of one object may have different addresses, so identity is checked through SameObject
// instead of comparing raw pointers. A cast to an interface the manager lacks would give null.
TEST_F(EpisodeManagerTest, OneObjectAnswersEveryInterface) {
    const std::shared_ptr<IEpisodeManager> manager = Make(P::TutorialComplete);
    using Platform::Engine::SameObject;
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Base::INavigation>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Brask::Application::Keys::IKeysProvider>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Brask::Application::ILosable>(manager)));
    EXPECT_TRUE(SameObject(
        manager, std::dynamic_pointer_cast<Brask::Application::Progresses::Episodes::IKeysProgress>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Base::IEpisodeTitles>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Base::IEpisodeLoader>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Base::IEpisodeSkin>(manager)));
    EXPECT_TRUE(SameObject(
        manager, std::dynamic_pointer_cast<Brask::Application::Analytics::Episodes::IEpisodeAnalyticsLogger>(manager)));
    EXPECT_TRUE(SameObject(manager, std::dynamic_pointer_cast<Base::IEpisodeAudio>(manager)));
}

TEST_F(EpisodeManagerTest, APlaythroughWithoutCurrentEpisodeFailsTheConstruction) {
    // GiantComplete lies past the last episode and is expected by name in the message; 30 is a
    // value outside the story stages and is expected as its number.
    for (const auto& [playthrough, text] : {std::pair{P::GiantComplete, std::string("GiantComplete")},
                                            std::pair{static_cast<P>(30), std::string("30")}}) {
        // Names the failing value in the output, since both share the same checks.
        SCOPED_TRACE(text);
        try {
            (void)Make(playthrough);
            // Without this, a construction that succeeds would pass unnoticed, as the check on the
            // text runs only in the handler. It doesn't stop the loop.
            ADD_FAILURE() << "no exception";
        } catch (const KavuException& error) {
            EXPECT_EQ(std::string(error.what()), "Unexpected Playthrough\nMainPlaythrough: " + text + "\n");
        }
    }
}

// Stage None means the tutorial is current, but its keys issuer is asked for with kind None, not
// Tutorial.
TEST_F(EpisodeManagerTest, LauncherStartsTheTutorialWithAnIssuerForNoKind) {
    const auto manager = Make(P::None);
    EXPECT_TRUE(manager->IsTutorial());
    // With these doubles the load has finished when the call returns, so nothing needs to be
    // awaited before the checks.
    const auto loading = manager->LoadEpisodeAsync();
    EXPECT_TRUE(loading.IsCompletedSuccessfully());
    ExpectLogged(LogQuery{"keys", "KeysProvider#1", "CreateKeysIssuer", {{"kind", "None"}}});
    ExpectLogged(LogQuery{"scene", "SceneLoader", "LoadGameplayAsync", {}});
    // Asserted, because the next line dereferences the pointer.
    ASSERT_NE(manager->GetBuiltEpisode(), nullptr);
    EXPECT_EQ(manager->GetBuiltEpisode()->GetItemSetups().back().ToString(), "[30]CheckPointFinish: 262 / 1");
}

// At HardComplete the scorpion is current, so Easy is a replay. The choice changes what is loaded
// and logged, while the navigation stays where the playthrough is.
TEST_F(EpisodeManagerTest, MenuChoiceKeepsThePlaythroughsNavigationTitlesAndKeys) {
    const auto manager = Make(P::HardComplete);
    const auto loading = manager->LoadEpisodeGameplayAsync(EpisodeKind::Easy);
    EXPECT_TRUE(loading.IsCompletedSuccessfully());
    // A replay turns keys off on the existing provider #1; a menu choice doesn't create a new
    // provider.
    ExpectLogged(LogQuery{"keys", "KeysProvider#1", "SetNoKeysMode", {{"value", "True"}}});
    ExpectLogged(LogQuery{"keys", "KeysProvider#1", "CreateKeysIssuer", {{"kind", "Easy"}}});
    ExpectLogged(LogQuery{"scene", "SceneLoader", "LoadGameplayAsync", {}});
    // The kind follows the menu choice, whereas IsNextToLast and Title below still answer for the
    // scorpion.
    EXPECT_EQ(manager->CurrentEpisodeKind(), EpisodeKind::Easy);
    EXPECT_TRUE(manager->IsNextToLast());
    EXPECT_EQ(manager->Title(), TextKey::Episode3);
    // The logger follows the choice.
    manager->LogEpisodeStart();
    ExpectLogged(LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", "level_start"}, {"level_name", "Easy"}}});

    (void)manager->LoadEpisodeGameplayAsync(EpisodeKind::Scorpion);
    // The scorpion is the playthrough's own episode here, so the same provider is switched back to
    // counting keys. This episode also loads a different gameplay scene from Easy.
    ExpectLogged(LogQuery{"keys", "KeysProvider#1", "SetNoKeysMode", {{"value", "False"}}});
    ExpectLogged(LogQuery{"scene", "SceneLoader", "LoadIndustrialGameplayAsync", {}});
}

// Two rules meet here: level_up names the episode that was loaded, and the next episode begins
// with 0 saved keys whatever the last one had.
TEST_F(EpisodeManagerTest, AdvanceLogsOneLevelUpWithTheCompletedEpisodesLoggerAndStartsWithoutSavedKeys) {
    const auto manager = Make(P::EasyComplete, 2);
    (void)manager->LoadEpisodeGameplayAsync(EpisodeKind::ScorpionBo);
    // EasyComplete's own episode is Hard, but ScorpionBo was loaded, so the event must carry
    // ScorpionBo. The 2 saved keys don't pass to provider #2, which is created with 0.
    manager->SelectNextEpisode();
    EXPECT_EQ(_playthrough->Playthrough(), P::HardComplete);
    EXPECT_EQ(LevelUps(), 1U);
    ExpectLogged(LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", "level_up"}, {"level_name", "ScorpionBo"}}});
    ExpectLogged(LogQuery{"keys", "KeysProvider#2", "Create", {{"required", "0"}, {"saved", "0"}}});
    EXPECT_TRUE(manager->IsNextToLast());

    // Nothing was loaded since the first advance, so the event names Scorpion, the episode that
    // advance set up. The stage moves from HardComplete to ScorpionComplete, whose episode is the
    // last.
    manager->SelectNextEpisode();
    EXPECT_EQ(LevelUps(), 2U);
    ExpectLogged(LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", "level_up"}, {"level_name", "Scorpion"}}});
    EXPECT_TRUE(manager->IsLast());
}

TEST_F(EpisodeManagerTest, AnEpisodesEndAndAPlayersDeathAreTheGamesOwnRecordsBesideTheirAnalyticsEvents) {
    using Brask::Core::Utils::Logs::GameLog;
    const auto manager = Make(P::TutorialComplete);
    // A death before the episode's start is recorded like any other, which gives the count of 2
    // below.
    manager->LogPlayerDied();
    manager->LogEpisodeStart();
    manager->LogPlayerDied();
    manager->LogEpisodeEnd();
    const auto& log = Engine().Events();
    EXPECT_EQ(log.Find(GameLog::Query(EpisodeManager::PlayerDiedVerb)).size(), 2U);
    EXPECT_EQ(log.Find(GameLog::Query(EpisodeManager::EpisodeEndedVerb)).size(), 1U);
    // Two deaths and one end make 3, so LogEpisodeStart adds no record of the game's own.
    EXPECT_EQ(log.Find(LogQuery{"game", "", "", {}}).size(), 3U);
    // Fixes the order within each pair: the analytics event comes first, then the game's record.
    ExpectSequence({LogQuery{"sdk", "", "LogEvent", {{"name", "player_died"}}},
                    LogQuery{"game", "EpisodeManager", "PlayerDied", {}},
                    LogQuery{"sdk", "", "LogEvent", {{"name", "level_end"}}},
                    LogQuery{"game", "EpisodeManager", "EpisodeEnded", {}}});
}

TEST_F(EpisodeManagerTest, KeyEventsGoToTheCurrentKeysProvider) {
    const auto manager = Make(P::TutorialComplete);
    int collected = 0;
    // Subscribes to the event of the provider that is current now. A subscriber that wants later
    // episodes has to subscribe again after each advance.
    manager->Collected().Subscribe([&collected] { ++collected; });
    manager->Collect();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(manager->CollectedCount(), 1);
    manager->SelectNextEpisode();
    // The new episode's provider has its own event and counts.
    manager->Collect();
    // The old subscriber isn't called, so its counter stays at 1. The manager's count is also 1,
    // but it is the new provider's first key; forwarding to the old provider would give 2.
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(manager->CollectedCount(), 1);
    manager->Loose();
    ExpectLogged(LogQuery{"keys", "KeysProvider#2", "Loose", {}});
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
