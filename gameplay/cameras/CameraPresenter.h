#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/ICameraController.h"
#include "app/VirtualCameraExtensions.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraState.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay::Cameras {

// Switches presets through the scene's camera controller and waits for the view to come to rest. It never moves a
// camera itself; the brain picks the live one by priority, so the camera switched away from is lowered first.
template <class TCameraKind>
class CameraPresenter : public virtual ICameraPresenter<TCameraKind>, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ICameraPresenter<TCameraKind>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Application::ICameraController<TCameraKind>>,
                                      std::shared_ptr<Platform::Cameras::CameraBrain>, Platform::Async::CancellationToken>;

    // Milliseconds between two looks at the live camera.
    static constexpr std::int64_t CheckCameraPositionInterval = 100;

    CameraPresenter(std::shared_ptr<Application::ICameraController<TCameraKind>> cameraController,
                    std::shared_ptr<Platform::Cameras::CameraBrain> virtualBrain,
                    Platform::Async::CancellationToken scopeToken = {})
        : _cameraController(std::move(cameraController)),
          _virtualBrain(std::move(virtualBrain)),
          _scopeToken(std::move(scopeToken)) {}

    // The switch happens in the call; only the settling is left to the returned task.
    Platform::Async::Task<> SetCameraAsync(
        TCameraKind cameraKind, bool backwardDirection,
        std::shared_ptr<Platform::Engine::Transform> lookAtAndFollowTransform) override {
        DisableLiveCamera();
        _cameraController->SetCamera(cameraKind, backwardDirection, std::move(lookAtAndFollowTransform));
        return AwaitCameraSettledAsync(_virtualBrain, _scopeToken);
    }

    Platform::Async::Task<> SetCameraAsync(
        TCameraKind cameraKind, bool backwardDirection,
        std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> cameraLookAtAndFollowTransform) override {
        return SetCameraAsync(cameraKind, backwardDirection,
                              cameraLookAtAndFollowTransform
                                  ? cameraLookAtAndFollowTransform->CameraLookAtAndFollowTransform()
                                  : std::shared_ptr<Platform::Engine::Transform>());
    }

    Platform::Async::Task<> SetCameraAsync(TCameraKind cameraKind) override {
        DisableLiveCamera();
        _cameraController->SetCamera(cameraKind);
        return AwaitCameraSettledAsync(_virtualBrain, _scopeToken);
    }

private:
    void DisableLiveCamera() const {
        if (_virtualBrain->IsAlive()) {
            Application::VirtualCameraExtensions::Enable(_virtualBrain->LiveCamera(), false);
        }
    }

    // Static, holding the brain weakly: a settling await neither keeps the presenter nor the brain alive. It ends
    // cancelled with the scope, or at its next look once the brain is unloaded, so that a caller in an unloaded
    // scene goes no further. Overlapping switches each watch the latest live camera.
    static Platform::Async::Task<> AwaitCameraSettledAsync(std::weak_ptr<Platform::Cameras::CameraBrain> weakBrain,
                                                           Platform::Async::CancellationToken scopeToken) {
        // A named local, not a temporary of the co_await: g++ 12 destroys such a temporary a second time when a
        // later await throws (the engine's end cancelling the look), and the brain's control block with it.
        const std::function<bool()> hasLiveCamera = [weakBrain] {
            const auto brain = weakBrain.lock();
            return !brain || !brain->IsAlive() || brain->LiveCamera() != nullptr;
        };
        co_await Platform::Async::WaitUntil(hasLiveCamera, scopeToken);
        auto last = LiveState(weakBrain);
        while (last) {
            co_await Platform::Async::Delay(CheckCameraPositionInterval, scopeToken);
            const auto brain = weakBrain.lock();
            if (!brain || !brain->IsAlive()) {
                break;
            }
            const auto state = brain->LiveState();
            const bool blending = brain->IsBlending();
            const bool still =
                Platform::Engine::Vector3::SqrDistance(state.position, last->position) < MaxSqrDistance &&
                Platform::Engine::Quaternion::Dot(state.orientation, last->orientation) > MinOrientationDot;
            if (!blending && still) {
                co_return;
            }
            last = state;
        }
        // Only an unloaded brain ends the look here.
        throw Platform::Async::OperationCanceled();
    }

    static std::optional<Platform::Cameras::CameraState> LiveState(
        const std::weak_ptr<Platform::Cameras::CameraBrain>& weakBrain) {
        const auto brain = weakBrain.lock();
        if (!brain || !brain->IsAlive()) {
            return std::nullopt;
        }
        return brain->LiveState();
    }

    static constexpr float MaxSqrDistance = 1e-5f * 1e-5f;
    static constexpr float MinOrientationDot = 0.999999f;

    std::shared_ptr<Application::ICameraController<TCameraKind>> _cameraController;
    std::shared_ptr<Platform::Cameras::CameraBrain> _virtualBrain;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
