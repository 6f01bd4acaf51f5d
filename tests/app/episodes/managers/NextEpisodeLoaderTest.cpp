/*
 * Follows a won episode from the manager to the saved file and the hub, over real keys, score,
 * upgrade, audio and progress services. StartFrom builds these services from one loaded record and
 * the fixture owns them. LiveProgress then wraps them for the save through weak pointers, so it
 * has to be called after StartFrom. The loader advances the manager, saves what the live services
 * report and only then asks the scene loader for the hub. Analytics goes to a fake service, and
 * scene requests are checked in the event log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "app/audio/providers/factories/AudioSettingsProviderFactory.h"
#include "app/episodes/managers/EpisodeManager.h"
#include "app/episodes/managers/NextEpisodeLoader.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/keys/KeysIssuer.h"
#include "app/keys/KeysProvider.h"
#include "app/progresses/GameProgress.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "app/progresses/providers/ProgressProvider.h"
#include "app/progresses/storages/ProgressStorage.h"
#include "app/scores/ScoreProviderFactory.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

namespace App = Brask::Application;
using App::Episodes::Managers::EpisodeManager;
using App::Episodes::Managers::EpisodeManagerFactory;
using App::Episodes::Managers::IEpisodeManager;
using App::Episodes::Managers::NextEpisodeLoaderFactory;
using App::Episodes::Playthrough::IPlaythroughProvider;
using App::Episodes::Playthrough::PlaythroughProvider;
using App::Progresses::GameProgress;
using App::Progresses::IGameProgress;
using Base::EpisodeKind;
using Platform::Engine::LogQuery;
using P = App::Episodes::Playthrough::Playthrough;
using T = App::Episodes::Playthrough::TeleportKind;

// Only the stage and the saved keys vary. The teleport kind is fixed at Normal, which the winning
// test expects to find again after the save.
std::shared_ptr<GameProgress> Record(P playthrough, std::int32_t savedKeys) {
    return std::make_shared<GameProgress>(
        App::Progresses::Playthroughs::PlaythroughProgress(playthrough, T::Normal),
        App::Progresses::Upgrades::UpgradeProgress(80, 33, 1), *App::Progresses::Score::ScoreProgress::Empty(),
        App::Progresses::Episodes::KeysProgress(savedKeys), *App::Progresses::Audio::AudioSettingsProgress::Empty());
}

// Supplies the storage with a new game's record: stage None and no saved keys, created afresh on
// each call.
struct FreshProvider : App::Progresses::Providers::IEmptyProgressProvider, Platform::Engine::Managed {
    std::shared_ptr<IGameProgress> GetProgress() override { return Record(P::None, 0); }
};

// The launcher's start-up, from a loaded record, over the real keys and progress services.
class NextEpisodeLoaderTest : public EngineFixture {
protected:
    // The order matters: the playthrough provider must exist before the keys factory and the
    // manager, which both work from it. All the services start from the same record, so their
    // states agree.
    void StartFrom(const std::shared_ptr<GameProgress>& loaded) {
        _playthrough = std::make_shared<PlaythroughProvider>(*loaded);
        const std::weak_ptr<PlaythroughProvider> playthrough = _playthrough;
        // The keys services look the playthrough up when they need it, through a weak pointer that
        // doesn't keep it alive. The fixture's member must outlive them, or the lookup returns
        // null.
        const auto keys = std::make_shared<App::Keys::KeysProviderFactory>(
            std::make_shared<App::Keys::KeysIssuerFactory>(),
            Platform::DI::Func<IPlaythroughProvider>([playthrough] { return playthrough.lock(); }));
        EpisodeManagerFactory managers(_configs, keys, std::make_shared<TableBalanceFactory>(),
                                       std::make_shared<App::Analytics::Episodes::EpisodeAnalyticsLoggerFactory>(
                                           std::make_shared<Platform::Sdk::FakeAnalyticsService>()),
                                       std::make_shared<App::Keys::KeysIssuerFactory>());
        // Takes the saved keys from the loaded record, so a record with 2 keys gives a manager
        // with SavedKeys of 2.
        _manager = std::dynamic_pointer_cast<EpisodeManager>(managers.Create(_playthrough, loaded->KeysProgress()));
        _score = App::Scores::ScoreProviderFactory().Create(*loaded);
        _upgrades = std::make_shared<App::Progresses::Upgrades::UpgradeProgress>(*loaded);
        _audio = App::Audio::Providers::Factories::AudioSettingsProviderFactory().Create(*loaded);
    }

    // Each function fetches its service when called, so a save made after the advance sees the new
    // state: HardComplete with 0 keys, not the loaded EasyComplete with 1. The weak pointers are
    // copied from the members here. Called before StartFrom they would stay empty, and a second
    // StartFrom would leave them pointing at the replaced services.
    std::shared_ptr<App::Progresses::Providers::IProgressProviderImpl> LiveProgress() {
        const std::weak_ptr<EpisodeManager> manager = _manager;
        const std::weak_ptr<PlaythroughProvider> playthrough = _playthrough;
        const std::weak_ptr<App::Scores::IScoreProvider> score = _score;
        const std::weak_ptr<App::Progresses::Upgrades::UpgradeProgress> upgrades = _upgrades;
        const std::weak_ptr<App::Audio::Providers::IAudioSettingsProvider> audio = _audio;
        return std::make_shared<App::Progresses::Providers::ProgressProvider>(
            Platform::DI::Func<IEpisodeManager>([manager] { return manager.lock(); }),
            Platform::DI::Func<App::Scores::IScoreProvider>([score] { return score.lock(); }),
            Platform::DI::Func<App::Progresses::Upgrades::IUpgradeProgress>([upgrades] { return upgrades.lock(); }),
            Platform::DI::Func<IPlaythroughProvider>([playthrough] { return playthrough.lock(); }),
            Platform::DI::Func<App::Audio::Providers::IAudioSettingsProvider>([audio] { return audio.lock(); }));
    }

    std::shared_ptr<ConfigFactory> _configs = std::make_shared<ConfigFactory>();
    // Shared by the loader, which writes through it, and the test, which reads the record back.
    std::shared_ptr<App::Progresses::Storages::ProgressStorage> _storage =
        std::make_shared<App::Progresses::Storages::ProgressStorage>(std::make_shared<FreshProvider>());
    std::shared_ptr<PlaythroughProvider> _playthrough;
    std::shared_ptr<EpisodeManager> _manager;
    std::shared_ptr<App::Scores::IScoreProvider> _score;
    std::shared_ptr<App::Progresses::Upgrades::UpgradeProgress> _upgrades;
    std::shared_ptr<App::Audio::Providers::IAudioSettingsProvider> _audio;
};

// EasyComplete's own episode is Hard, which requires 3 keys. Choosing Easy is a replay, so the
// requirement drops to 0.
TEST_F(NextEpisodeLoaderTest, ChoosingAReplayRunsInNoKeysMode) {
    StartFrom(Record(P::EasyComplete, 2));
    EXPECT_EQ(_manager->RequiredCount(), 3);
    (void)_manager->LoadEpisodeGameplayAsync(EpisodeKind::Easy);
    EXPECT_EQ(_manager->RequiredCount(), 0);
    // With nothing required the checkpoint door opens at once, and the 2 keys banked for Hard must
    // remain untouched by this save.
    EXPECT_EQ(_manager->Save(),
              Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState::Opened);
    EXPECT_EQ(_manager->SavedKeys(), 2);
    // The build was given an issuer of no keys.
    EXPECT_TRUE(_manager->GetBuiltEpisode()->GetKeys().empty());
    // The navigation is still the current episode's.
    EXPECT_FALSE(_manager->IsTutorial());
    EXPECT_EQ(_manager->Title(), App::Texts::TextKey::Episode2);
}

// The scorpion variant is a side choice at EasyComplete, where Hard is current. Winning it still
// moves the story on to HardComplete.
TEST_F(NextEpisodeLoaderTest, WinningAWakeUpScorpionAtEasyCompleteSavesHardCompleteAndLoadsTheHub) {
    StartFrom(Record(P::EasyComplete, 1));
    NextEpisodeLoaderFactory loaders(_configs->SceneLoader(), _storage, LiveProgress());
    const auto loader = loaders.Create(_manager);
    (void)_manager->LoadEpisodeGameplayAsync(EpisodeKind::ScorpionHydrant);

    // Taken after the episode's load, so the counts that use it cover the win alone.
    const auto mark = Engine().Events().Mark();
    const auto loading = loader->LoadNextEpisodeAsync();
    // The playthrough and the manager advance at once; the hub is asked for only after the save.
    EXPECT_EQ(_playthrough->Playthrough(), P::HardComplete);
    // The stage has already advanced but the save is pending. The hub check must stand before
    // Await, since afterwards the request is in the log.
    EXPECT_FALSE(loading.IsCompleted());
    ExpectNotLogged(LogQuery{"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
    Await(loading);

    const auto& events = Engine().Events();
    EXPECT_EQ(events.Find(LogQuery{"sdk", "", "LogEvent", {{"name", "level_up"}}}, mark).size(), 1U);
    // The event names the variant that was played, not Hard, the episode of the stage just left.
    ExpectLogged(
        LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", "level_up"}, {"level_name", "ScorpionHydrant"}}});
    EXPECT_EQ(events.Find(LogQuery{"scene", "SceneLoader", "LoadSafeSpaceAsync", {}}, mark).size(), 1U);
    // The new episode is the scorpion's: nothing required, nothing banked.
    EXPECT_EQ(_manager->RequiredCount(), 0);
    // The loaded record had 1 saved key; it isn't carried into the next episode.
    EXPECT_EQ(_manager->SavedKeys(), 0);
    EXPECT_TRUE(_manager->IsNextToLast());

    // Reads the raw file, which fixes the stored form independently of the storage's own loader:
    // HardComplete is written as the number 40. The file's text is printed if the check fails.
    std::ifstream in(DataDir() / "Progress" / "progress.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\"Playthrough\":40"), std::string::npos) << text;
    // The round trip through the storage must restore the state after the advance, together with
    // the teleport kind that came from the loaded record.
    const auto saved = Await(_storage->LoadAsync());
    EXPECT_EQ(saved->Playthrough(), P::HardComplete);
    EXPECT_EQ(saved->TeleportKind(), T::Normal);
    EXPECT_EQ(saved->SavedKeys(), 0);
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
