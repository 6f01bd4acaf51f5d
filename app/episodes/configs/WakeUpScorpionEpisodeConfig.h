#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeConfig.h"
#include "app/scenes/loaders/ISceneLoader.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The content the two wake-up variants of the scorpion episode share: only their kinds, which name the level in
// the analytics, tell them apart.
class WakeUpScorpionEpisodeConfig : public Base::EpisodeConfig {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Built::IBuiltEpisodeFactory>,
                                      std::shared_ptr<Builders::IEpisodeConstructorFactory>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>>;

    WakeUpScorpionEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                                 std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                                 std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader);

    std::int32_t KeysCount() const override { return 0; }
    bool IsNextToLast() const override { return true; }
    Texts::TextKey Title() const override;
    Platform::Async::Task<> LoadEpisodeAsync() override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraStuffSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey PropSpawnerKey() const override;
    Gameplay::Spawning::Spawners::Keys::SpawnerKey GroundSpawnerKey() const override;
    void PlayMusic(std::shared_ptr<MusicController> music) override;

protected:
    void Construct(Builders::IEpisodeConstructor& constructor) override;

private:
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
