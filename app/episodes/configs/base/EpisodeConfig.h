#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "app/episodes/configs/builders/IEpisodeConstructorFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// The base of the seven episode configs: their fixed facts and the frame their paths are written in.
class EpisodeConfig : public virtual IEpisodeConfig, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEpisodeConfig>;
    using MusicController = Audio::Controllers::IAudioController<Audio::Music::MusicKind>;

    std::int32_t KeysCount() const override { return 3; }
    bool IsLast() const override { return false; }
    bool IsNextToLast() const override { return false; }
    bool IsTutorial() const override { return false; }
    Platform::Async::Task<> ApplySkinAsync(
        std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) override;
    void PlayContextMusic(std::shared_ptr<MusicController> music) override;

    // A fresh constructor, new queues and new random draws on every call.
    std::shared_ptr<Built::IBuiltEpisode> Build(
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
        std::shared_ptr<Keys::IKeysIssuer> keysIssuer) final;

protected:
    EpisodeConfig(std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                  std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory);

    virtual void AddStart(Builders::IEpisodeConstructor& constructor);
    virtual void AddMiddle(Builders::IEpisodeConstructor& constructor);
    virtual void Construct(Builders::IEpisodeConstructor& constructor) = 0;

private:
    std::shared_ptr<Built::IBuiltEpisodeFactory> _builtEpisodeFactory;
    std::shared_ptr<Builders::IEpisodeConstructorFactory> _constructorFactory;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
