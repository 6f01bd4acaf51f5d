#include "app/episodes/configs/WakeUpScorpionEpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs {

using Audio::Music::MusicKind;
using Builders::Backward;
using Builders::HidesKey;
using Builders::HoboKind;
using Builders::ItemGap;
using Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Gameplay::Timings::Pendulum::PendulumKind;
using Builder = Builders::ItemSetupBuilderExtensions;

WakeUpScorpionEpisodeConfig::WakeUpScorpionEpisodeConfig(
    std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
    std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey WakeUpScorpionEpisodeConfig::Title() const {
    return Texts::TextKey::Episode3;
}

Platform::Async::Task<> WakeUpScorpionEpisodeConfig::LoadEpisodeAsync() {
    return _sceneLoader->LoadIndustrialGameplayAsync();
}

SpawnerKey WakeUpScorpionEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::ExtraEpisode3;
}

SpawnerKey WakeUpScorpionEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::ExtraStuffEpisode3;
}

SpawnerKey WakeUpScorpionEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::None;
}

SpawnerKey WakeUpScorpionEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode3;
}

void WakeUpScorpionEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> /*music*/) {}

void WakeUpScorpionEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::ScorpionBoss(constructor, ScorpionBossPosition::TopOfBuilding, ItemGap(30));
    Builder::Hydrant(constructor, ItemGap(30));
    Builder::DeadEnd(constructor, ItemGap(23));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
