/*
 * Shows the first `count` padlocks of a check point and later opens that many in list order, with
 * a camera visiting each in turn. Construct has to run before OnWake, which uses the scope it
 * stored to inject the padlocks, and before UnlockAsync, which needs the camera factory. OnDestroy
 * cancels the token that the timed waits of a running unlock share.
 */
#include "gameplay/items/check_points/padlocks/controllers/PadlocksController.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers {

using Core::Utils::Logs::KavuException;
using Platform::Async::Delay;

void PadlocksController::Construct(
    std::shared_ptr<Cameras::ICheckPointCameraPresenterFactory> checkPointCameraPresenter,
    std::shared_ptr<Platform::DI::ContainerScope> scope) {
    _checkPointCameraPresenter = std::move(checkPointCameraPresenter);
    _scope = scope;
}

void PadlocksController::OnWake() {
    // With the scope already gone, waking ends quietly and the padlocks stay uninjected.
    const auto scope = _scope.lock();
    if (!scope) {
        return;
    }
    for (const auto& padlock : _padlockControllers) {
        scope->Inject(*padlock);
    }
}

void PadlocksController::OnDestroy() {
    _destroyed.Cancel();
    _checkPointCameraPresenter.reset();
}

void PadlocksController::Show(std::int32_t count) {
    const auto padlocks = static_cast<std::int32_t>(_padlockControllers.size());
    if (padlocks < count) {
        throw KavuException("Padlocks count is less than requested count")
            .SetData("Requested count", count)
            .SetData("Padlocks count", padlocks);
    }
    // With 5 padlocks and a count of 2, indices 0 and 1 show and 2 to 4 hide; a count of 0 or less
    // hides them all.
    for (std::int32_t i = 0; i < padlocks; ++i) {
        _padlockControllers[static_cast<std::size_t>(i)]->Show(i < count);
    }
}

Platform::Async::Task<> PadlocksController::UnlockAsync(std::int32_t count) {
    const auto padlocks = static_cast<std::int32_t>(_padlockControllers.size());
    if (padlocks < count) {
        throw KavuException("Padlocks count is less than requested count")
            .SetData("Padlocks count", padlocks)
            .SetData("Requested count", count);
    }
    std::vector<std::shared_ptr<Platform::Engine::Transform>> padlockTransforms;
    padlockTransforms.reserve(_padlockControllers.size());
    // Takes the transforms of all the padlocks, not just those to open, so index i means the same
    // padlock to the camera and to this list.
    for (const auto& padlock : _padlockControllers) {
        padlockTransforms.push_back(padlock->Transform().SharedFromThis());
    }
    const auto camera = _checkPointCameraPresenter->Create(Transform().SharedFromThis(), std::move(padlockTransforms));
    co_await camera->SetCheckPointCameraAsync();
    co_await Delay(CheckPointCameraMs, _destroyed.Token());
    for (std::int32_t i = 0; i < count; ++i) {
        co_await camera->SetPadlockCameraAsync(i);
        if (i == 0) {
            co_await Delay(FirstPadlockCameraMs, _destroyed.Token());
        }
        // Not awaited, since a padlock's own unlock outlasts the PadlockMs pause below and would
        // hold the camera back.
        _padlockControllers[static_cast<std::size_t>(i)]->UnlockAsync().Forget();
        co_await Delay(PadlockMs, _destroyed.Token());
        if (i == count - 1) {
            // The camera's way back is not awaited either, so the task can complete before it
            // arrives.
            camera->SetCheckPointCameraAsync().Forget();
        }
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers
