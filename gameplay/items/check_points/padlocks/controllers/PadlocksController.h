#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "gameplay/items/check_points/padlocks/cameras/ICheckPointCameraPresenterFactory.h"
#include "gameplay/items/check_points/padlocks/controllers/IPadlocksController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlockController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers {

// The padlocks of a check point, shown for the keys still missing and opened one after another under a camera
// that visits each.
class PadlocksController : public Core::DI::Components::KavuComponent, public virtual IPadlocksController {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Cameras::ICheckPointCameraPresenterFactory>,
                                      std::shared_ptr<Platform::DI::ContainerScope>>;
    using Interfaces = Platform::DI::List<IPadlocksController>;

    static constexpr std::int64_t CheckPointCameraMs = 1000;
    static constexpr std::int64_t FirstPadlockCameraMs = 1000;
    static constexpr std::int64_t PadlockMs = 4000;

    // Set by content, in the order the padlocks show and open.
    std::vector<std::shared_ptr<PadlockController>> _padlockControllers;

    void Construct(std::shared_ptr<Cameras::ICheckPointCameraPresenterFactory> checkPointCameraPresenter,
                   std::shared_ptr<Platform::DI::ContainerScope> scope);

    // Throws KavuException "Padlocks count is less than requested count" (data "Requested count", "Padlocks
    // count") when more are asked than there are.
    void Show(std::int32_t count) override;
    // Each padlock gets 4000 ms of the camera; its own unlock runs on into the next padlock's turn. Fails, as
    // Show does but with the data the other way round, when more are asked than there are.
    Platform::Async::Task<> UnlockAsync(std::int32_t count) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Cameras::ICheckPointCameraPresenterFactory> _checkPointCameraPresenter;
    // Held weakly: the scope holds this component through its container.
    std::weak_ptr<Platform::DI::ContainerScope> _scope;
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers
