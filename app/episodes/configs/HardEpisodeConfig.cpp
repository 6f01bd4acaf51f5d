/*
 * Supplies the hard episode's title, scene, spawner keys, music and path content. The injected
 * loader opens the horror scene, and the base class receives the two factories it needs to build
 * the path. Construct only lists the content; the distances are worked out later, when the path is
 * built.
 */
#include "app/episodes/configs/HardEpisodeConfig.h"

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

HardEpisodeConfig::HardEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                     std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                     std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey HardEpisodeConfig::Title() const {
    return Texts::TextKey::Episode2;
}

// Starts the load and passes its task on, so completion and failure are seen by whoever awaits it.
Platform::Async::Task<> HardEpisodeConfig::LoadEpisodeAsync() {
    return _sceneLoader->LoadHorrorGameplayAsync();
}

SpawnerKey HardEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::ExtraEpisode2;
}

SpawnerKey HardEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::ExtraStuffEpisode2;
}

SpawnerKey HardEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::PropEpisode2;
}

SpawnerKey HardEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode2;
}

void HardEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> music) {
    // The stop comes first: placed after PlayAsync it would act on the track just requested.
    music->Stop();
    // The playback task is not awaited, so the episode does not wait on the music.
    music->PlayAsync(MusicKind::HardEpisode, true).Forget();
}

// Traps and enemies take turns, three of each. No gap is given here, so the spacing is left to the
// builder.
void HardEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
    Builder::Trap(constructor);
    Builder::Enemy(constructor);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
