/*
 * Passes a camera request on to the gameplay camera presenter, adding the trap's own target.
 */
#include "gameplay/items/traps/cameras/TrapCameraPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Traps::Cameras {

TrapCameraPresenter::TrapCameraPresenter(
    std::shared_ptr<Persons::ICameraLookAtAndFollowTransformImpl> cameraLookAndFollow,
    std::shared_ptr<Gameplay::Cameras::IGameplayCameraPresenter> gameplayCameraPresenter)
    : _cameraLookAndFollow(std::move(cameraLookAndFollow)),
      _gameplayCameraPresenter(std::move(gameplayCameraPresenter)) {}

Platform::Async::Task<> TrapCameraPresenter::SetCameraAsync(Gameplay::Cameras::CameraKind cameraKind) {
    // The target is not moved away, so later requests can use it again. The returned task is the
    // gameplay presenter's own.
    return _gameplayCameraPresenter->SetCameraAsync(cameraKind, _cameraLookAndFollow);
}

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Cameras
