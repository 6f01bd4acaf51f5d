#pragma once

#include <functional>
#include <memory>

#include "app/ITeleportCollectionController.h"
#include "app/TeleportController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application {

// The scene's normal and bloody teleports. A teleport runs under the scope's token, so one whose scene is
// unloaded while it waits stops there instead of touching the destroyed character.
class TeleportCollectionController : public Core::DI::Components::KavuComponent,
                                     public virtual ITeleportCollectionController {
public:
    using Inject = Platform::DI::Args<Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<ITeleportCollectionController>;

    // Set by content.
    std::shared_ptr<TeleportController> _normalTeleport;
    std::shared_ptr<TeleportController> _bloodyTeleport;

    void Construct(Platform::Async::CancellationToken token) { _token = std::move(token); }

    Platform::Async::Task<> ShowTeleportAsync(bool bloody, std::function<void()> teleportAction) override;

    void OnDestroy() override;

private:
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::Application
