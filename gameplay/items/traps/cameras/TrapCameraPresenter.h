/*
 * Declares the presenter through which a trap directs the gameplay camera. The caller picks the
 * preset on each request, while the target stays the one given at construction. It is registered
 * under the Impl interface, which has the plain camera interface as its base.
 */
#pragma once

#include <memory>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/items/traps/cameras/ITrapCameraPresenter.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Cameras {

// Aims the gameplay camera of a preset at the camera target of the trap's own scope.
class TrapCameraPresenter : public virtual ITrapCameraPresenterImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Persons::ICameraLookAtAndFollowTransformImpl>,
                                      std::shared_ptr<Gameplay::Cameras::IGameplayCameraPresenter>>;
    using Interfaces = Platform::DI::List<ITrapCameraPresenterImpl>;

    // The gameplay presenter is dereferenced on each request without a check, so it must not be
    // null.
    TrapCameraPresenter(std::shared_ptr<Persons::ICameraLookAtAndFollowTransformImpl> cameraLookAndFollow,
                        std::shared_ptr<Gameplay::Cameras::IGameplayCameraPresenter> gameplayCameraPresenter);

    // Keeps no record of the preset, so requests do not depend on earlier ones.
    Platform::Async::Task<> SetCameraAsync(Gameplay::Cameras::CameraKind cameraKind) override;

private:
    // Set once and passed along with every request.
    std::shared_ptr<Persons::ICameraLookAtAndFollowTransformImpl> _cameraLookAndFollow;
    std::shared_ptr<Gameplay::Cameras::IGameplayCameraPresenter> _gameplayCameraPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Cameras
