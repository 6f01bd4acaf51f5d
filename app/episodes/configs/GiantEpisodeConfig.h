#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeConfig.h"
#include "app/scenes/loaders/ISceneLoader.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The giant boss and the girl in the hospital street; no check points.
class GiantEpisodeConfig : public Base::EpisodeConfig {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Built::IBuiltEpisodeFactory>,
                                      std::shared_ptr<Builders::IEpisodeConstructorFactory>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>>;

    static constexpr float InitialPlayerDistance = 10.0F;

    GiantEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                       std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                       std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader);

    bool IsLast() const override { return true; }
    Texts::TextKey Title() const override;
    Platform::Async::Task<> LoadEpisodeAsync() override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraStuffSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey PropSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey GroundSpawnerKey() const override;
    Platform::Async::Task<> ApplySkinAsync(
        std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) override;
    void PlayMusic(std::shared_ptr<MusicController> music) override;

protected:
    void AddStart(Builders::IEpisodeConstructor& constructor) override;
    void AddMiddle(Builders::IEpisodeConstructor& constructor) override;
    void Construct(Builders::IEpisodeConstructor& constructor) override;

private:
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
