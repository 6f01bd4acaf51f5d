/*
 * Picks the bloody or the normal teleport and hands it the action together with the scope's token.
 */
#include "app/TeleportCollectionController.h"

#include <utility>

#include "core/utils/Argument.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application {

Platform::Async::Task<> TeleportCollectionController::ShowTeleportAsync(bool bloody,
                                                                        std::function<void()> teleportAction) {
    Core::Utils::Argument::IsNotNull(teleportAction, "teleportAction");
    const auto& teleport = bloody ? _bloodyTeleport : _normalTeleport;
    Core::Utils::Argument::IsNotNull(teleport, bloody ? "_bloodyTeleport" : "_normalTeleport", SceneObject().Name());
    // Returns the task without awaiting it; this method is no coroutine, so the checks above run
    // during the call itself.
    return teleport->ShowTeleportAsync(std::move(teleportAction), _token);
}

void TeleportCollectionController::OnDestroy() {
    _normalTeleport.reset();
    _bloodyTeleport.reset();
}

}  // namespace Kavu::Brask::Application
