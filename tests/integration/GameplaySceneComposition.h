#pragma once

#include <memory>
#include <vector>

#include "app/episodes/navigators/SpawnerNavigator.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "app/scores/ScoreProvider.h"
#include "content/scenes/GameplayGroups.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/fakes/RecordingSceneLoader.h"

namespace Kavu::Testing::Integration {

// What the application scope gives an episode scene, as fakes, apart from the real spawn navigator; a test adds
// what its scene needs beyond that in its own Configure, after this one's.
template <class TEpisodeManager = SceneFakes::EpisodeManager>
class SceneApplicationStandIn : public Platform::DI::ContainerScope {
public:
    std::shared_ptr<TEpisodeManager> manager = std::make_shared<TEpisodeManager>();
    std::shared_ptr<SceneFakes::AnalyticsLogger> analytics = std::make_shared<SceneFakes::AnalyticsLogger>();
    std::shared_ptr<SceneFakes::EpisodeLoader> loader = std::make_shared<SceneFakes::EpisodeLoader>();
    std::shared_ptr<Brask::Application::Scores::ScoreProvider> score =
        std::make_shared<Brask::Application::Scores::ScoreProvider>(0);
    std::shared_ptr<SceneFakes::AdsScheduler> ads = std::make_shared<SceneFakes::AdsScheduler>();
    std::shared_ptr<RecordingSceneLoader> sceneLoader = std::make_shared<RecordingSceneLoader>();
    // A fresh player's progress.
    std::shared_ptr<Brask::Application::Episodes::Playthrough::IPlaythroughProvider> playthrough =
        std::make_shared<Brask::Application::Episodes::Playthrough::PlaythroughProvider>(
            *Brask::Application::Progresses::Playthroughs::PlaythroughProgress::Empty());

    void Configure(Platform::DI::ContainerBuilder& builder) override {
        namespace App = Brask::Application;
        Reader<App::Episodes::Managers::IEpisodeManager>(builder, manager);
        Reader<App::Analytics::Episodes::IEpisodeAnalyticsLogger>(builder, analytics);
        Reader<App::Episodes::Configs::Base::IEpisodeLoader>(builder, loader);
        Reader<App::Scores::IScoreProvider>(builder, score);
        Reader<App::Episodes::Playthrough::IPlaythroughProvider>(builder, playthrough);
        builder.RegisterInstance(ads).template As<App::Ads::Schedulers::IAdsScheduler>();
        builder.RegisterInstance(sceneLoader).template As<Brask::Scenes::Loaders::ISceneLoader>();
        builder
            .template Register<App::Episodes::Navigators::SpawnerItemSetupNavigatorFactory>(
                Platform::DI::Lifetime::Singleton)
            .AsInterfaces();
    }

protected:
    // A reader of `model` as the application publishes its services: it holds the model weakly.
    template <class T, class U>
    static void Reader(Platform::DI::ContainerBuilder& builder, const std::shared_ptr<U>& model) {
        std::weak_ptr<U> weak = model;
        builder.RegisterValue<Platform::DI::Func<T>>([weak](Platform::DI::IResolver&) {
            return Platform::DI::Func<T>([weak]() -> std::shared_ptr<T> { return weak.lock(); });
        });
    }
};

// Builds the content's episode scene as the scene loader does, under `application`, listing the content's group
// templates and `extraGroups`. An extra template takes the place of the content's template of its key, so a test
// can stand in for a group that content already fills. Returns the scene's scope.
std::shared_ptr<Brask::Gameplay::Installations::GameplayScope> ComposeGameplayScene(
    const std::shared_ptr<Platform::DI::ContainerScope>& application,
    std::vector<Content::Scenes::GameplayGroupTemplate> extraGroups);

}  // namespace Kavu::Testing::Integration
