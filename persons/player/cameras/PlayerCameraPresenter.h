#pragma once

#include <memory>

#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "persons/ICameraLookAtAndFollowController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras {

// Where a switch takes its direction of travel and what its camera looks at and follows.
enum class PlayerCameraDirection { Current, Forward };
enum class PlayerCameraTarget { Player, ReachedEnemy };

struct PlayerCameraSwitch {
    Gameplay::Cameras::CameraKind kind;
    PlayerCameraDirection direction;
    PlayerCameraTarget target;
};

// Turns the player's situations into switches of the gameplay scene's presets. Every operation is one row of
// the table in the source; only the three awaitable ones hand the settling back, the others let it run on.
class PlayerCameraPresenter : public virtual IPlayerCameraPresenter, public virtual Platform::Engine::Managed {
public:
    using CameraPresenter = Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IVelocityProvider>, std::shared_ptr<ICameraLookAtAndFollowController>,
                           Core::DI::Instances::ReachedFunc<Enemies::IEnemy>, std::shared_ptr<CameraPresenter>>;
    using Interfaces = Platform::DI::List<IPlayerCameraPresenter>;

    PlayerCameraPresenter(std::shared_ptr<IVelocityProvider> velocityProvider,
                          std::shared_ptr<ICameraLookAtAndFollowController> cameraLookAtAndFollowController,
                          Core::DI::Instances::ReachedFunc<Enemies::IEnemy> reachedFunc,
                          std::shared_ptr<CameraPresenter> gameplayCameraPresenter);

    void SetBrokenElectricFenceCamera() override;
    void SetDownhillCamera() override;
    void SetKillNearDownhillCamera() override;
    void SetWallCamera() override;
    void SetKillNearWallCamera() override;
    void SetChasmCamera() override;
    void SetRunCamera(bool backwardDirection) override;
    void SetDodgeRunCamera() override;
    void SetRunCamera() override;
    void SetStandUpCamera() override;
    Platform::Async::Task<> SetFightCameraAsync() override;
    Platform::Async::Task<> SetFightTutorialCameraAsync() override;
    void SetFightPendulumCamera() override;
    void SetEnemyBehindCamera() override;
    void SetScorpionBossCamera() override;
    void SetEnemyCamera() override;
    void SetPlayerFpvCamera() override;
    // The dog cameras throw KavuException "Reached instance is not set" before any switch when the player has
    // reached nobody.
    Platform::Async::Task<> SetDogIntroCameraAsync() override;
    void SetDogDistantCamera() override;
    void SetCenterCamera() override;

private:
    Platform::Async::Task<> Switch(const PlayerCameraSwitch& row);
    Platform::Async::Task<> Switch(Gameplay::Cameras::CameraKind kind, bool backwardDirection,
                                   PlayerCameraTarget target);
    std::shared_ptr<Platform::Engine::Transform> TargetTransform(PlayerCameraTarget target) const;

    std::shared_ptr<ICameraLookAtAndFollowController> _cameraLookAtAndFollowController;
    std::shared_ptr<CameraPresenter> _gameplayCameraPresenter;
    Core::DI::Instances::ReachedFunc<Enemies::IEnemy> _reachedFunc;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras
