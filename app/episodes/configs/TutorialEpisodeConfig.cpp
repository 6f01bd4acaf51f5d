#include "app/episodes/configs/TutorialEpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"
#include "core/utils/logs/KavuException.h"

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

TutorialEpisodeConfig::TutorialEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                             std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                             std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey TutorialEpisodeConfig::Title() const {
    throw Core::Utils::Logs::KavuException("Not implemented");
}

Platform::Async::Task<> TutorialEpisodeConfig::LoadEpisodeAsync() {
    return _sceneLoader->LoadGameplayAsync();
}

SpawnerKey TutorialEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::ExtraEpisode1;
}

SpawnerKey TutorialEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::ExtraStuffEpisode1;
}

SpawnerKey TutorialEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::PropEpisode1;
}

SpawnerKey TutorialEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode1;
}

void TutorialEpisodeConfig::PlayContextMusic(std::shared_ptr<MusicController> music) {
    music->PlayAsync(MusicKind::EasyEpisode, true).Forget();
}

void TutorialEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> /*music*/) {}

void TutorialEpisodeConfig::AddStart(Builders::IEpisodeConstructor& constructor) {
    Builder::StartPoint(constructor);
}

void TutorialEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::Chasm(constructor, ItemGap(10), PendulumKind::Bad40Normal80Perfect2000);
    Builder::Hydrant(constructor, ItemGap(30));
    Builder::Prop(constructor, SpawnerKey::PropSign70, HidesKey(false), ItemGap(23));
    Builder::BrokenElectricFence(constructor, ItemGap(23));
    Builder::Prop(constructor, SpawnerKey::PropTrash, HidesKey(true), ItemGap(23));
    Builder::Hobo(constructor, HoboKind::Mara, Backward(true), PendulumKind::Bad60Normal2000);
    Builder::Wall(constructor, ItemGap(23), PendulumKind::Bad60Perfect2000);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
