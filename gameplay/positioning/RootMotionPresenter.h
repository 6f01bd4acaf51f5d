#pragma once

#include <memory>

#include "gameplay/positioning/AnimatorMoveData.h"
#include "gameplay/positioning/IDepthProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IHorizontalForcesProvider.h"
#include "gameplay/positioning/IRootMotionController.h"
#include "gameplay/positioning/IRootMotionPresenter.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// Turns each animation step's root pose into the person's pose and writes distance and height back into the
// model. The animation's depth is dropped for the model's, and its height never goes below the floor.
class RootMotionPresenter : public virtual IRootMotionPresenter,
                            public virtual Platform::DI::IInitializeEntry,
                            public virtual Platform::Engine::Managed {
public:
    static constexpr float VerticalPositionTolerance = 1e-6f;

    using Inject =
        Platform::DI::Args<std::shared_ptr<IDepthProvider>, std::shared_ptr<IDistanceProvider>,
                           std::shared_ptr<IGroundLevelProvider>, std::shared_ptr<IHorizontalForcesProvider>,
                           std::shared_ptr<IRootMotionController>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IRootMotionPresenter, Platform::DI::IInitializeEntry>;

    RootMotionPresenter(std::shared_ptr<IDepthProvider> depthProvider,
                        std::shared_ptr<IDistanceProvider> distanceProvider,
                        std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                        std::shared_ptr<IHorizontalForcesProvider> horizontalForcesProvider,
                        std::shared_ptr<IRootMotionController> rootMotionController,
                        std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Subscribes to the component's animation steps; a weak handler needs an owner.
    void Initialize() override;

    void SetRootMotionVelocity(float velocity) override { _rootMotionVelocity = velocity; }
    Platform::Engine::Vector3 Position() const override { return _position; }
    Platform::Engine::Quaternion Rotation() const override { return _rotation; }
    // The root-motion component's own flag.
    bool Enabled() const override { return _rootMotionController->Enabled(); }
    void SetEnabled(bool value) override { _rootMotionController->SetEnabled(value); }
    // Takes the other provider's pose and sets the animator's root to it.
    void Actualize(const IPositionProvider& positionProvider) override;

private:
    void OnAnimatorMove(const AnimatorMoveData& data);

    std::shared_ptr<IDepthProvider> _depthProvider;
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IHorizontalForcesProvider> _horizontalForcesProvider;
    std::shared_ptr<IRootMotionController> _rootMotionController;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    float _lastAnimatorMoveTime = 0.0f;
    float _rootMotionVelocity = 0.0f;
    Platform::Engine::Vector3 _position;
    Platform::Engine::Quaternion _rotation;
};

}  // namespace Kavu::Brask::Gameplay
