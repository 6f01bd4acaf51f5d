#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "app/episodes/managers/EpisodeManager.h"
#include "app/episodes/managers/NextEpisodeLoader.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "platform/async/CompletionSource.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

using Brask::Application::Episodes::Managers::EpisodeManager;
using Brask::Application::Episodes::Managers::EpisodeManagerFactory;
using Brask::Application::Episodes::Managers::NextEpisodeLoaderFactory;
using Brask::Application::Episodes::Playthrough::PlaythroughProvider;
using Brask::Application::Progresses::IGameProgress;
using Platform::Engine::LogQuery;
using Base::EpisodeKind;
using P = Brask::Application::Episodes::Playthrough::Playthrough;
using T = Brask::Application::Episodes::Playthrough::TeleportKind;
using UpgradeValuePtr = std::shared_ptr<Brask::Application::Upgrades::Upgradables::Values::UpgradeValue>;

// A record of the live playthrough and keys, as the progress provider assembles it.
struct Snapshot : IGameProgress {
    Snapshot(P playthrough, T teleportKind, std::int32_t savedKeys)
        : playthrough(playthrough), teleportKind(teleportKind), savedKeys(savedKeys) {}
    P Playthrough() const override { return playthrough; }
    T TeleportKind() const override { return teleportKind; }
    std::int32_t SavedKeys() const override { return savedKeys; }
    std::int32_t MusicVolume() const override { return 100; }
    std::int32_t SoundVolume() const override { return 100; }
    std::int32_t Score() const override { return 0; }
    UpgradeValuePtr Health() const override { return nullptr; }
    UpgradeValuePtr DamagePerHit() const override { return nullptr; }
    UpgradeValuePtr Reaction() const override { return nullptr; }
    P playthrough;
    T teleportKind;
    std::int32_t savedKeys;
};

class LiveProgressProvider : public Brask::Application::Progresses::Providers::IProgressProviderImpl,
                             public Platform::Engine::Managed {
public:
    LiveProgressProvider(std::shared_ptr<PlaythroughProvider> playthrough, std::shared_ptr<EpisodeManager> manager)
        : _playthrough(std::move(playthrough)), _manager(std::move(manager)) {}

    std::shared_ptr<IGameProgress> GetProgress() override {
        return std::make_shared<Snapshot>(_playthrough->Playthrough(), _playthrough->TeleportKind(),
                                          _manager->SavedKeys());
    }

    void Drop() { _manager.reset(); }

private:
    std::shared_ptr<PlaythroughProvider> _playthrough;
    std::shared_ptr<EpisodeManager> _manager;
};

// Writes the record's playthrough as `file ProgressStorage SaveAsync playthrough=<number>`, done a frame later.
class RecordingProgressStorage : public Brask::Application::Progresses::Storages::IProgressStorage,
                                 public Platform::Engine::Managed {
public:
    Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) override {
        Platform::Engine::HeadlessEngine::Current().Record(
            "file", "ProgressStorage", "SaveAsync",
            {{"playthrough", std::to_string(static_cast<int>(progress->Playthrough()))}});
        _pending = Platform::Async::CompletionSource<>();
        return _pending.GetTask();
    }
    Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() override {
        return Platform::Async::FromResult(std::shared_ptr<IGameProgress>());
    }
    Platform::Async::Task<> DeleteAsync() override { return Platform::Async::CompletedTask(); }

    void Complete() { _pending.TrySetResult(); }

private:
    Platform::Async::CompletionSource<> _pending;
};

struct Progress : Brask::Application::Progresses::Playthroughs::IPlaythroughProgress,
                  Brask::Application::Progresses::Episodes::IKeysProgress {
    P Playthrough() const override { return P::EasyComplete; }
    T TeleportKind() const override { return T::Normal; }
    std::int32_t SavedKeys() const override { return 1; }
};

class NextEpisodeLoaderTest : public EngineFixture {};

TEST_F(NextEpisodeLoaderTest, WinningAWakeUpScorpionAtEasyCompleteSavesHardCompleteAndLoadsTheHub) {
    const auto progress = std::make_shared<Progress>();
    const auto playthrough = std::make_shared<PlaythroughProvider>(*progress);
    const auto configs = std::make_shared<ConfigFactory>();
    EpisodeManagerFactory managers(configs, std::make_shared<RecordingKeysProviderFactory>(),
                                   std::make_shared<TableBalanceFactory>(),
                                   std::make_shared<Brask::Application::Analytics::Episodes::EpisodeAnalyticsLoggerFactory>(
                                       std::make_shared<Platform::Sdk::FakeAnalyticsService>()),
                                   nullptr);
    const auto manager = std::dynamic_pointer_cast<EpisodeManager>(managers.Create(playthrough, progress));
    const auto storage = std::make_shared<RecordingProgressStorage>();
    const auto provider = std::make_shared<LiveProgressProvider>(playthrough, manager);
    NextEpisodeLoaderFactory loaders(configs->SceneLoader(), storage, provider);
    const auto loader = loaders.Create(manager);

    (void)manager->LoadEpisodeGameplayAsync(EpisodeKind::ScorpionHydrant);
    const auto mark = Engine().Events().Mark();
    const auto loading = loader->LoadNextEpisodeAsync();
    // The save is awaited before the hub is asked for.
    EXPECT_FALSE(loading.IsCompleted());
    ExpectLogged(LogQuery{"file", "ProgressStorage", "SaveAsync", {{"playthrough", "40"}}});
    ExpectNotLogged(LogQuery{"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
    storage->Complete();
    EXPECT_TRUE(loading.IsCompletedSuccessfully());

    const auto& events = Engine().Events();
    EXPECT_EQ(events.Find(LogQuery{"sdk", "", "LogEvent", {{"name", "level_up"}}}, mark).size(), 1U);
    ExpectLogged(
        LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", "level_up"}, {"level_name", "ScorpionHydrant"}}});
    ExpectLogged(LogQuery{"keys", "KeysProvider#2", "Create", {{"required", "0"}, {"saved", "0"}}});
    ExpectLogged(LogQuery{"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
    EXPECT_EQ(playthrough->Playthrough(), P::HardComplete);
    provider->Drop();
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
