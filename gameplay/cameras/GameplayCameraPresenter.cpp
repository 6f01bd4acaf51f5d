/*
 * Turns the player cameras and the free-target switch into calls on the generic camera presenter,
 * whose task is handed back to the caller.
 */
#include "gameplay/cameras/GameplayCameraPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Cameras {

Platform::Async::Task<> GameplayCameraPresenter::SetPlayerCameraAsync(CameraKind cameraKind) {
    // Held as the look-at interface, the player matches the overload that takes its target from
    // that interface, not the one given a Transform.
    std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> player = _playerFactory();
    return _cameraPresenter->SetCameraAsync(cameraKind, false, std::move(player));
}

Platform::Async::Task<> GameplayCameraPresenter::SetRunCameraAsync() {
    return SetPlayerCameraAsync(CameraKind::Run);
}

void GameplayCameraPresenter::SetRunDistantCamera() {
    // The switch itself is made during this call; only the wait for the view to settle is let go.
    SetPlayerCameraAsync(CameraKind::RunDistant).Forget();
}

Platform::Async::Task<> GameplayCameraPresenter::SetIntroCameraAsync() {
    co_await SetPlayerCameraAsync(CameraKind::Intro);
}

Platform::Async::Task<> GameplayCameraPresenter::SetCameraAsync(
    CameraKind cameraKind, std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> cameraLookAndFollow) {
    return _cameraPresenter->SetCameraAsync(cameraKind, false, std::move(cameraLookAndFollow));
}

}  // namespace Kavu::Brask::Gameplay::Cameras
