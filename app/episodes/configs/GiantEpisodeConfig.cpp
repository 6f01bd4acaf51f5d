#include "app/episodes/configs/GiantEpisodeConfig.h"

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

GiantEpisodeConfig::GiantEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                       std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                       std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : EpisodeConfig(std::move(builtEpisodeFactory), std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey GiantEpisodeConfig::Title() const {
    return Texts::TextKey::Episode4;
}

Platform::Async::Task<> GiantEpisodeConfig::LoadEpisodeAsync() {
    return _sceneLoader->LoadHospitalStreetAsync();
}

SpawnerKey GiantEpisodeConfig::ExtraSpawnerKey() const {
    return SpawnerKey::None;
}

SpawnerKey GiantEpisodeConfig::ExtraStuffSpawnerKey() const {
    return SpawnerKey::None;
}

SpawnerKey GiantEpisodeConfig::PropSpawnerKey() const {
    return SpawnerKey::None;
}

SpawnerKey GiantEpisodeConfig::GroundSpawnerKey() const {
    return SpawnerKey::GroundEpisode4;
}

Platform::Async::Task<> GiantEpisodeConfig::ApplySkinAsync(
    std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) {
    return skinPresenter->ApplyHospitalStreetSkinAsync();
}

void GiantEpisodeConfig::PlayMusic(std::shared_ptr<MusicController> music) {
    music->PlayAsync(MusicKind::GiantEpisode, true).Forget();
}

void GiantEpisodeConfig::AddStart(Builders::IEpisodeConstructor& /*constructor*/) {}

void GiantEpisodeConfig::AddMiddle(Builders::IEpisodeConstructor& constructor) {
    Builder::Player(constructor, Backward(false), ItemGap(InitialPlayerDistance));
    Construct(constructor);
}

void GiantEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::GiantBoss(constructor, Backward(false), ItemGap(13));
    Builder::Girl(constructor, ItemGap(5));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
