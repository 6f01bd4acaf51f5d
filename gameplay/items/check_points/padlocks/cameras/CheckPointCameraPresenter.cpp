/*
 * Points the camera presenter at a check point or one of its padlocks. Each call picks a camera
 * kind and a target transform and returns the camera presenter's own task. The order of the
 * padlock transforms matters, as an index picks both the transform and the kind.
 */
#include "gameplay/items/check_points/padlocks/cameras/CheckPointCameraPresenter.h"

#include <utility>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras {

using Gameplay::Cameras::CameraKind;

CheckPointCameraPresenter::CheckPointCameraPresenter(
    std::shared_ptr<Gameplay::Cameras::ICameraPresenter<CameraKind>> cameraPresenter,
    std::shared_ptr<Platform::Engine::Transform> checkPointTransform,
    std::vector<std::shared_ptr<Platform::Engine::Transform>> padlockTransforms)
    : _cameraPresenter(std::move(cameraPresenter)),
      _checkPointTransform(std::move(checkPointTransform)),
      _padlockTransforms(std::move(padlockTransforms)) {}

Platform::Async::Task<> CheckPointCameraPresenter::SetPadlockCameraAsync(std::int32_t padlockIndex) {
    const auto count = static_cast<std::int32_t>(_padlockTransforms.size());
    // With three transforms, 0 to 2 pass while -1 and 3 throw; with an empty list every index
    // throws.
    if (padlockIndex < 0 || padlockIndex >= count) {
        throw Core::Utils::Logs::KavuException("Invalid padlock index")
            .SetData("Padlock index", padlockIndex)
            .SetData("Padlock transforms count", count);
    }
    // Index 1 gives Padlock2, while 0 and 2 both give Padlock but aim at their own transforms.
    const auto kind = padlockIndex == 1 ? CameraKind::Padlock2 : CameraKind::Padlock;
    return _cameraPresenter->SetCameraAsync(kind, false, _padlockTransforms[static_cast<std::size_t>(padlockIndex)]);
}

Platform::Async::Task<> CheckPointCameraPresenter::SetCheckPointCameraAsync() {
    return _cameraPresenter->SetCameraAsync(CameraKind::CheckPoint, false, _checkPointTransform);
}

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras
