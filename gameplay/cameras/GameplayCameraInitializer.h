#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Cameras {

// The camera start of an episode: the tutorial opens on the intro camera and waits for the character to stand up;
// every other episode opens on the run camera with the character running.
class GameplayCameraInitializer : public virtual ICameraInitializer, public virtual Platform::Engine::Managed {
public:
    using SoundController = Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>;
    using Interfaces = Platform::DI::List<ICameraInitializer>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<IGameplayCameraPresenter>, Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        std::shared_ptr<UI::Fading::IFadingScreenController>, Platform::DI::Func<Items::Persons::Players::IPlayer>,
        std::shared_ptr<SoundController>, Platform::Async::CancellationToken>;

    // After the stand-up, before the tension sound.
    static constexpr std::int64_t TensionDelayMs = 500;

    GameplayCameraInitializer(
        std::shared_ptr<IGameplayCameraPresenter> gameplayCameraPresenter,
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
        std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
        Platform::DI::Func<Items::Persons::Players::IPlayer> playerFunc,
        std::shared_ptr<SoundController> soundController, Platform::Async::CancellationToken scopeToken = {});

    Platform::Async::Task<> InitializeAsync() override;

private:
    Platform::Async::Task<> PlayTensionLaterAsync();

    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFactory;
    std::shared_ptr<UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<IGameplayCameraPresenter> _gameplayCameraPresenter;
    Platform::DI::Func<Items::Persons::Players::IPlayer> _playerFunc;
    std::shared_ptr<SoundController> _soundController;
    // The tension sound's delay ends with the scene.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
