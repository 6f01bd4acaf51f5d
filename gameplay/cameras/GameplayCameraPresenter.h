/*
 * Puts the gameplay scene's camera choices on top of the presenter that works for any camera kind.
 * The player cameras share one private helper that fetches the player and passes it on as the
 * target, while the public SetCameraAsync takes its target from the caller.
 */
#pragma once

#include <memory>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "persons/player/IPlayer.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Cameras {

// Every switch here uses the forward direction; the player is read at each call.
class GameplayCameraPresenter : public virtual IGameplayCameraPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IGameplayCameraPresenter>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Items::Persons::Players::IPlayer>,
                                      std::shared_ptr<ICameraPresenter<CameraKind>>>;

    GameplayCameraPresenter(Platform::DI::Func<Items::Persons::Players::IPlayer> playerFactory,
                            std::shared_ptr<ICameraPresenter<CameraKind>> cameraPresenter)
        : _cameraPresenter(std::move(cameraPresenter)), _playerFactory(std::move(playerFactory)) {}

    Platform::Async::Task<> SetRunCameraAsync() override;
    // Returns no task, so a caller can neither wait for the view nor see that wait cancelled.
    void SetRunDistantCamera() override;
    Platform::Async::Task<> SetIntroCameraAsync() override;
    // A null target is passed on unchanged; CameraPresenter turns it into a null transform.
    Platform::Async::Task<> SetCameraAsync(
        CameraKind cameraKind,
        std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> cameraLookAndFollow) override;

private:
    Platform::Async::Task<> SetPlayerCameraAsync(CameraKind cameraKind);

    std::shared_ptr<ICameraPresenter<CameraKind>> _cameraPresenter;
    // A factory rather than a player, so this presenter can be built before there is one.
    Platform::DI::Func<Items::Persons::Players::IPlayer> _playerFactory;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
