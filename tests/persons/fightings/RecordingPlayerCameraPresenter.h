/*
 * Turns camera requests into text entries in a list the test shares with its other fakes, so a
 * camera change can be checked for its place among the calls around it. No camera is moved and no
 * state is kept besides the list; the asynchronous views complete immediately, so code awaiting
 * them is not held up.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Task.h"
#include "platform/engine/Managed.h"

namespace Kavu::Testing {

// Writes "camera.<view>" into a shared list for every view asked for.
class RecordingPlayerCameraPresenter : public virtual Brask::Gameplay::Items::Persons::Players::IPlayerCameraPresenter,
                                       public virtual Platform::Engine::Managed {
public:
    // The list is shared with the caller and must not be null, since it is written to without a
    // check.
    explicit RecordingPlayerCameraPresenter(std::shared_ptr<std::vector<std::string>> calls)
        : _calls(std::move(calls)) {}

    void SetBrokenElectricFenceCamera() override { Record("SetBrokenElectricFenceCamera"); }
    void SetDownhillCamera() override { Record("SetDownhillCamera"); }
    void SetKillNearDownhillCamera() override { Record("SetKillNearDownhillCamera"); }
    void SetWallCamera() override { Record("SetWallCamera"); }
    void SetKillNearWallCamera() override { Record("SetKillNearWallCamera"); }
    void SetChasmCamera() override { Record("SetChasmCamera"); }
    // The argument is dropped: both overloads write the same entry, so a test cannot tell them
    // apart.
    void SetRunCamera(bool) override { Record("SetRunCamera"); }
    void SetDodgeRunCamera() override { Record("SetDodgeRunCamera"); }
    void SetRunCamera() override { Record("SetRunCamera"); }
    void SetStandUpCamera() override { Record("SetStandUpCamera"); }
    // The entry keeps the method's full name, so a test expects camera.SetFightCameraAsync with
    // its suffix.
    Platform::Async::Task<> SetFightCameraAsync() override { return Recorded("SetFightCameraAsync"); }
    Platform::Async::Task<> SetFightTutorialCameraAsync() override { return Recorded("SetFightTutorialCameraAsync"); }
    void SetFightPendulumCamera() override { Record("SetFightPendulumCamera"); }
    void SetEnemyBehindCamera() override { Record("SetEnemyBehindCamera"); }
    void SetScorpionBossCamera() override { Record("SetScorpionBossCamera"); }
    void SetEnemyCamera() override { Record("SetEnemyCamera"); }
    void SetPlayerFpvCamera() override { Record("SetPlayerFpvCamera"); }
    Platform::Async::Task<> SetDogIntroCameraAsync() override { return Recorded("SetDogIntroCameraAsync"); }
    void SetDogDistantCamera() override { Record("SetDogDistantCamera"); }
    void SetCenterCamera() override { Record("SetCenterCamera"); }

private:
    // Appends at the end, so entries stand in call order and repeated requests are kept.
    void Record(const std::string& view) { _calls->push_back("camera." + view); }
    // The entry is written during the call itself, before the task is returned, so it appears even
    // if the caller does not await the task.
    Platform::Async::Task<> Recorded(const std::string& view) {
        Record(view);
        return Platform::Async::CompletedTask();
    }

    std::shared_ptr<std::vector<std::string>> _calls;
};

}  // namespace Kavu::Testing
