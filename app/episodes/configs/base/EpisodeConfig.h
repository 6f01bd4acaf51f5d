#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/configs/base/EpisodeRow.h"
#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "app/episodes/configs/builders/IEpisodeConstructorFactory.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// The base of the seven episode configs: it answers from the config's row and writes the frame of its path; a
// config adds only the content it writes out.
class EpisodeConfig : public virtual IEpisodeConfig, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEpisodeConfig>;
    using Inject = Platform::DI::Args<std::shared_ptr<Built::IBuiltEpisodeFactory>,
                                      std::shared_ptr<Builders::IEpisodeConstructorFactory>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>>;
    using MusicController = Audio::Controllers::IAudioController<Audio::Music::MusicKind>;
    // The names a config's row is written in.
    using MusicKind = Audio::Music::MusicKind;
    using SceneLoader = Scenes::Loaders::ISceneLoader;
    using SkinPresenter = Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter;
    using SpawnerKey = Gameplay::Spawning::Spawners::Keys::SpawnerKey;

    std::int32_t KeysCount() const override { return _row.keysCount; }
    bool IsLast() const override { return _row.isLast; }
    bool IsNextToLast() const override { return _row.isNextToLast; }
    bool IsTutorial() const override { return _row.isTutorial; }
    Texts::TextKey Title() const override;
    Platform::Async::Task<> LoadEpisodeAsync() override;
    SpawnerKey ExtraSpawnerKey() const override { return _row.extra; }
    SpawnerKey ExtraStuffSpawnerKey() const override { return _row.extraStuff; }
    SpawnerKey PropSpawnerKey() const override { return _row.prop; }
    SpawnerKey GroundSpawnerKey() const override { return _row.ground; }
    Platform::Async::Task<> ApplySkinAsync(std::shared_ptr<SkinPresenter> skinPresenter) override;
    void PlayContextMusic(std::shared_ptr<MusicController> music) override;
    void PlayMusic(std::shared_ptr<MusicController> music) override;

    // A fresh constructor, new queues and new random draws on every call.
    std::shared_ptr<Built::IBuiltEpisode> Build(
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
        std::shared_ptr<Keys::IKeysIssuer> keysIssuer) final;

protected:
    EpisodeConfig(const EpisodeRow& row, std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                  std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                  std::shared_ptr<SceneLoader> sceneLoader);

    // The content between the player and the finish: the row's random steps unless a config writes its own.
    virtual void Construct(Builders::IEpisodeConstructor& constructor);

private:
    void AddStart(Builders::IEpisodeConstructor& constructor) const;
    void AddMiddle(Builders::IEpisodeConstructor& constructor);

    const EpisodeRow& _row;
    std::shared_ptr<Built::IBuiltEpisodeFactory> _builtEpisodeFactory;
    std::shared_ptr<Builders::IEpisodeConstructorFactory> _constructorFactory;
    std::shared_ptr<SceneLoader> _sceneLoader;
};

// The one constructor of every config: a config keeps its own name and type (the factory registers it by its type)
// and answers from its `static constexpr EpisodeRow Row`.
template <class TConfig>
class RowEpisodeConfig : public EpisodeConfig {
public:
    RowEpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                     std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                     std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
        : EpisodeConfig(TConfig::Row, std::move(builtEpisodeFactory), std::move(constructorFactory),
                        std::move(sceneLoader)) {
        // Checked here, where the config is complete: a row without a scene would call through a null member.
        static_assert(TConfig::Row.scene != nullptr && TConfig::Row.skin != nullptr, "a row names its scene and skin");
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
