/*
 * An abstract switchboard for the views on the player: a caller names the situation, and the
 * implementer decides how the camera gets there. Three of the operations, the two fight views and
 * the dog intro, hand back a task, so a caller can wait for them before going on.
 */
#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player's cameras, one operation per view; those without a result return at once.
struct IPlayerCameraPresenter {
    virtual ~IPlayerCameraPresenter() = default;

    virtual void SetBrokenElectricFenceCamera() = 0;
    virtual void SetDownhillCamera() = 0;
    virtual void SetKillNearDownhillCamera() = 0;
    virtual void SetWallCamera() = 0;
    virtual void SetKillNearWallCamera() = 0;
    virtual void SetChasmCamera() = 0;
    // The caller chooses the direction here. Giving the parameter a default value would make a
    // call without arguments ambiguous with the overload below.
    virtual void SetRunCamera(bool backwardDirection) = 0;
    virtual void SetDodgeRunCamera() = 0;
    // The run camera in the current direction.
    virtual void SetRunCamera() = 0;
    virtual void SetStandUpCamera() = 0;
    virtual Platform::Async::Task<> SetFightCameraAsync() = 0;
    virtual Platform::Async::Task<> SetFightTutorialCameraAsync() = 0;
    virtual void SetFightPendulumCamera() = 0;
    virtual void SetEnemyBehindCamera() = 0;
    virtual void SetScorpionBossCamera() = 0;
    virtual void SetEnemyCamera() = 0;
    virtual void SetPlayerFpvCamera() = 0;
    virtual Platform::Async::Task<> SetDogIntroCameraAsync() = 0;
    virtual void SetDogDistantCamera() = 0;
    virtual void SetCenterCamera() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
