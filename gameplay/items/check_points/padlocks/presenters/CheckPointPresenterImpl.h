#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/items/check_points/padlocks/controllers/IPadlocksController.h"
#include "gameplay/items/check_points/padlocks/presenters/ICheckPointPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters {

// Shows, when the check point's scope starts, one padlock for each key the episode still misses; keys found
// during the run change nothing until the reaction brings them.
class CheckPointPresenterImpl : public virtual Platform::DI::IAsyncStartEntry,
                                public virtual ICheckPointPresenterImpl,
                                public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
                                      std::shared_ptr<Controllers::IPadlocksController>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, ICheckPointPresenterImpl>;

    CheckPointPresenterImpl(Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
                            std::shared_ptr<Controllers::IPadlocksController> padlocksController);

    // Throws InvalidCastError when the episode manager gives no key counts.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    Platform::Async::Task<> UnlockAsync(std::int32_t count) override;

private:
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    std::shared_ptr<Controllers::IPadlocksController> _padlocksController;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters
