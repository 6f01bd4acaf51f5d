#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeConfig.h"
#include "app/scenes/loaders/ISceneLoader.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// Three random traps and three random enemies.
class EasyEpisodeConfig : public Base::EpisodeConfig {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Built::IBuiltEpisodeFactory>,
                                      std::shared_ptr<Builders::IEpisodeConstructorFactory>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>>;

    EasyEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                      std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                      std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader);

    Texts::TextKey Title() const override;
    Platform::Async::Task<> LoadEpisodeAsync() override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraStuffSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey PropSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey GroundSpawnerKey() const override;
    void PlayContextMusic(std::shared_ptr<MusicController> music) override;
    void PlayMusic(std::shared_ptr<MusicController> music) override;

protected:
    void Construct(Builders::IEpisodeConstructor& constructor) override;

private:
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
