#include <gtest/gtest.h>

#include <memory>

#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "app/scores/ScoreProvider.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "persons/player/animations/IPlayerAnimatorSetProvider.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/fakes/RecordingSceneLoader.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace DI = Kavu::Platform::DI;
namespace Fakes = Kavu::Testing::SceneFakes;
using Fakes::Call;
using Player = Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer;

// What the application scope and the spawner give an episode scene, as fakes; the spawner publishes its player
// through the scene's own slot, handed to it once the scene is built.
class ApplicationStandIn : public DI::ContainerScope {
public:
    std::shared_ptr<Fakes::EpisodeManager> manager = std::make_shared<Fakes::EpisodeManager>();
    std::shared_ptr<Fakes::AnalyticsLogger> analytics = std::make_shared<Fakes::AnalyticsLogger>();
    std::shared_ptr<Fakes::EpisodeLoader> loader = std::make_shared<Fakes::EpisodeLoader>();
    std::shared_ptr<App::Scores::ScoreProvider> score = std::make_shared<App::Scores::ScoreProvider>(0);
    std::shared_ptr<Fakes::AdsScheduler> ads = std::make_shared<Fakes::AdsScheduler>();
    std::shared_ptr<Kavu::Testing::RecordingSceneLoader> sceneLoader =
        std::make_shared<Kavu::Testing::RecordingSceneLoader>();
    std::shared_ptr<App::Episodes::Playthrough::IPlaythroughProvider> playthrough;

    class PublishingSpawner : public Fakes::Spawner {
    public:
        std::shared_ptr<Kavu::Brask::Core::DI::Instances::IInstanceSetter<Player>> setter;

        Kavu::Platform::Async::Task<std::shared_ptr<Player>> SpawnPlayerAsync() override {
            setter->Set(player);
            return Fakes::Spawner::SpawnPlayerAsync();
        }
    };
    std::shared_ptr<PublishingSpawner> spawner = std::make_shared<PublishingSpawner>();

    void Configure(DI::ContainerBuilder& builder) override {
        Reader<App::Episodes::Managers::IEpisodeManager>(builder, manager);
        Reader<App::Analytics::Episodes::IEpisodeAnalyticsLogger>(builder, analytics);
        Reader<App::Episodes::Configs::Base::IEpisodeLoader>(builder, loader);
        Reader<App::Scores::IScoreProvider>(builder, score);
        Reader<App::Episodes::Playthrough::IPlaythroughProvider>(builder, playthrough);
        builder.RegisterInstance(ads).As<App::Ads::Schedulers::IAdsScheduler>();
        builder.RegisterInstance(sceneLoader).As<Kavu::Brask::Scenes::Loaders::ISceneLoader>();
        builder.RegisterInstance(spawner).As<Kavu::Brask::Gameplay::Spawning::Spawners::ISpawner>();
    }

private:
    template <class T, class U>
    static void Reader(DI::ContainerBuilder& builder, const std::shared_ptr<U>& model) {
        std::weak_ptr<U> weak = model;
        builder.RegisterValue<DI::Func<T>>(
            [weak](DI::IResolver&) { return DI::Func<T>([weak]() -> std::shared_ptr<T> { return weak.lock(); }); });
    }
};

class GameplaySceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        application = scene->CreateChild("Application")->AddComponent<ApplicationStandIn>([](ApplicationStandIn& s) {
            s.manager->isTutorial = true;
            s.playthrough = std::make_shared<App::Episodes::Playthrough::PlaythroughProvider>(
                *App::Progresses::Playthroughs::PlaythroughProgress::Empty());
        });
        player->target = scene->CreateChild("PlayerTarget")->Transform().SharedFromThis();
        player->standUpMs = 1500;
        application->spawner->player = player;
        const DI::ParentOverride parent(application);
        gameplay = Engine().BuildScene(std::string(Kavu::Content::Scenes::GameplaySceneName),
                                       &Kavu::Content::Scenes::BuildGameplayScene);
        const auto scope = gameplay->FirstRoot()->FindComponent<Kavu::Brask::Gameplay::Installations::GameplayScope>();
        application->spawner->setter = scope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceSetter<Player>>();
    }

    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Fakes::Player> player = std::make_shared<Fakes::Player>();
    std::shared_ptr<Eng::Scene> gameplay;
};

TEST_F(GameplaySceneTest, TheSceneComposesRunsTheTutorialStartAndReplaysAfterADeath) {
    // The player's set tables are one scene-wide service, read by every player scope under this one.
    const auto scope = gameplay->FirstRoot()->FindComponent<Kavu::Brask::Gameplay::Installations::GameplayScope>();
    EXPECT_NE(scope->Resolve<Kavu::Brask::Gameplay::Items::Persons::Players::Animations::IPlayerAnimatorSetProvider>(),
              nullptr);
    ASSERT_TRUE(
        RunUntil([this] { return !Engine().Events().Find(Call("Analytics", "LogEpisodeStart")).empty(); }, 5000));
    ExpectSequence({Call("EpisodeManager", "PlayMusic"),
                    Call("Spawner", "SpawnPlayerAsync"),
                    {"camera", "GameplayScene/GameplayScope/CameraBrain", "", {}},
                    Call("Player", "PlayAsync"),
                    Call("Player", "StoodUp"),
                    Call("Analytics", "LogEpisodeStart"),
                    Call("Spawner", "SpawnAcrossPlayerPathAsync")});
    RunFor(600);
    ExpectLogged({"audio", "GameplayScene/GameplayScope/Audio/AtmosphereSound", "Play", {{"clip", "Tension"}}});

    player->Die();
    ExpectLogged(Call("Analytics", "LogPlayerDied"));
    ASSERT_TRUE(
        RunUntil([this] { return !Engine().Events().Find(Call("EpisodeLoader", "LoadEpisodeAsync")).empty(); }, 3000));
    ExpectSequence({Call("Analytics", "LogPlayerDied"),
                    {"audio", "GameplayScene/GameplayScope/Audio/Music", "Play", {{"clip", "GameOver"}}},
                    Call("EpisodeLoader", "LoadEpisodeAsync")});
    ExpectNotLogged(Call("AdsScheduler", "CountDeathsSinceInt"));
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
