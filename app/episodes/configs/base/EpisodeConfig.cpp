#include "app/episodes/configs/base/EpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

using Builders::Backward;
using Builders::ItemGap;
using Builder = Builders::ItemSetupBuilderExtensions;

EpisodeConfig::EpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                             std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory)
    : _builtEpisodeFactory(std::move(builtEpisodeFactory)), _constructorFactory(std::move(constructorFactory)) {}

Platform::Async::Task<> EpisodeConfig::ApplySkinAsync(
    std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) {
    return skinPresenter->ApplyGameplaySkinAsync();
}

void EpisodeConfig::PlayContextMusic(std::shared_ptr<MusicController> /*music*/) {}

std::shared_ptr<Built::IBuiltEpisode> EpisodeConfig::Build(
    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
    std::shared_ptr<Keys::IKeysIssuer> keysIssuer) {
    const auto self = std::dynamic_pointer_cast<const IEpisodeConfig>(shared_from_this());
    const auto constructor = _constructorFactory->Create(self, std::move(balance), std::move(keysIssuer));
    AddStart(*constructor);
    AddMiddle(*constructor);
    return _builtEpisodeFactory->Create(constructor->PathItemSetups(), GroundSpawnerKey());
}

void EpisodeConfig::AddStart(Builders::IEpisodeConstructor& constructor) {
    Builder::CheckPointStart(constructor, ItemGap(10));
}

void EpisodeConfig::AddMiddle(Builders::IEpisodeConstructor& constructor) {
    Builder::Player(constructor, Backward(false), ItemGap(0));
    Construct(constructor);
    Builder::CheckPointFinish(constructor, ItemGap(30));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
