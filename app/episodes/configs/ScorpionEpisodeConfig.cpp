/*
 * Supplies the scorpion episode's title, scene, spawner keys, music and a fixed path. AddMiddle
 * places the player and then calls Construct for the boss and the scenery around the fight. The
 * music is started by PlayContextMusic, and PlayMusic leaves it alone.
 */
#include "app/episodes/configs/ScorpionEpisodeConfig.h"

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

ScorpionEpisodeConfig::ScorpionEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                             std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                             std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey ScorpionEpisodeConfig::Title() const {
    return Texts::TextKey::Episode3;
}

Platform::Async::Task<> ScorpionEpisodeConfig::LoadEpisodeAsync() {
    return _sceneLoader->LoadIndustrialGameplayAsync();
}

SpawnerKey ScorpionEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::ExtraEpisode3;
}

SpawnerKey ScorpionEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::ExtraEpisode3Billboards;
}

// This episode names no spawner for props.
SpawnerKey ScorpionEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::None;
}

SpawnerKey ScorpionEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode3;
}

// Stops the previous music, then starts the boss track without waiting for the playback task.
void ScorpionEpisodeConfig::PlayContextMusic(std::shared_ptr<MusicController> music) {
    music->Stop();
    music->PlayAsync(MusicKind::ScorpionEpisode, true).Forget();
}

// Deliberately does nothing, so music that is already playing carries on without a restart.
void ScorpionEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> /*music*/) {}

// Adds the player before the content, because the order of the calls is the order of the path. No
// check point is added after Construct, so the dead end is the last item.
void ScorpionEpisodeConfig::AddMiddle(Builders::IEpisodeConstructor& constructor) {
    Builder::Player(constructor, Backward(false), ItemGap(0));
    Construct(constructor);
}

void ScorpionEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    // Each gap counts from the item before it. Measured from the player, the gaps put the boss at
    // 30, the hydrant at 60, the road sign at 90 and the dead end at 113.
    Builder::ScorpionBoss(constructor, ScorpionBossPosition::TopOfBuilding, ItemGap(30));
    Builder::Hydrant(constructor, ItemGap(30));
    Builder::RoadSign(constructor, ItemGap(30));
    Builder::DeadEnd(constructor, ItemGap(23));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
