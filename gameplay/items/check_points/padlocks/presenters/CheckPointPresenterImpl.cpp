/*
 * Turns the episode's key counts into the number of padlocks shown at scope start, and hands later
 * unlock requests straight to the padlocks controller.
 */
#include "gameplay/items/check_points/padlocks/presenters/CheckPointPresenterImpl.h"

#include <utility>

#include "app/keys/IKeysProvider.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters {

CheckPointPresenterImpl::CheckPointPresenterImpl(
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
    std::shared_ptr<Controllers::IPadlocksController> padlocksController)
    : _episodeManagerFunc(std::move(episodeManagerFunc)), _padlocksController(std::move(padlocksController)) {}

// With 3 keys required and 1 saved, 2 padlocks show. This is no coroutine, so an error here or in
// Show is thrown at the caller and not stored in the task.
Platform::Async::Task<> CheckPointPresenterImpl::StartAsync(Platform::Async::CancellationToken) {
    // A null manager fails this cast too and ends in the same error.
    const auto keys = std::dynamic_pointer_cast<Application::Keys::IKeysProvider>(_episodeManagerFunc());
    if (!keys) {
        throw Platform::Engine::InvalidCastError("The episode manager is no keys provider");
    }
    // In no-keys mode nothing is required, so the count is 0 or less and every padlock hides.
    _padlocksController->Show(keys->RequiredCount() - keys->SavedKeys());
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> CheckPointPresenterImpl::UnlockAsync(std::int32_t count) {
    return _padlocksController->UnlockAsync(count);
}

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters
