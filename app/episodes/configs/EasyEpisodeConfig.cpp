/*
 * Supplies the choices that make up the easy episode: its title, scene, spawner keys, music and
 * path content. Scene loading is handed to the injected loader, while the two factories go to the
 * base class. Construct adds the content in path order.
 */
#include "app/episodes/configs/EasyEpisodeConfig.h"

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

EasyEpisodeConfig::EasyEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                     std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                     std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey EasyEpisodeConfig::Title() const {
    return Texts::TextKey::Episode1;
}

Platform::Async::Task<> EasyEpisodeConfig::LoadEpisodeAsync() {
    // The loader's task is returned as it is, so the caller decides when to await it.
    return _sceneLoader->LoadGameplayAsync();
}

SpawnerKey EasyEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::ExtraEpisode1;
}

SpawnerKey EasyEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::ExtraStuffEpisode1;
}

SpawnerKey EasyEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::PropEpisode1;
}

SpawnerKey EasyEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode1;
}

// Stops the current music before starting the track, where PlayMusic asks for the same track
// without a stop.
void EasyEpisodeConfig::PlayContextMusic(std::shared_ptr<MusicController> music) {
    music->Stop();
    // Forget lets the method return without waiting for the playback task.
    music->PlayAsync(MusicKind::EasyEpisode, true).Forget();
}

void EasyEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> music) {
    music->PlayAsync(MusicKind::EasyEpisode, true).Forget();
}

// The calls alternate trap and enemy, giving six items. Their order is the order along the path,
// so swapping two lines swaps the obstacles the player meets.
void EasyEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
