#pragma once

#include <memory>
#include <optional>

#include "core/di/KavuComponent.h"
#include "gameplay/positioning/ISafeSpaceRootMotionController.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "platform/animation/Animator.h"
#include "platform/di/List.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// The hub character, moved by its animation only: once its position is fixed, the animation no longer moves it
// along x. The root rotation is never applied.
class SafeSpaceRootMotionController : public Core::DI::Components::KavuComponent,
                                      public virtual ISafeSpaceRootMotionController,
                                      public virtual ISceneObjectController {
public:
    using Interfaces = Platform::DI::List<ISafeSpaceRootMotionController, ISceneObjectController>;

    void FixPosition() override;
    void SetSceneObjectActive(bool value) override;
    Platform::Engine::Transform& Transform() override { return Component::Transform(); }

    void OnWake() override;
    void OnAnimatorMove() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Animation::Animator> _animator;
    std::optional<Platform::Engine::Vector3> _initial;
};

}  // namespace Kavu::Brask::Gameplay
