#include "app/TeleportCollectionController.h"

#include <utility>

#include "core/utils/Argument.h"

namespace Kavu::Brask::Application {

Platform::Async::Task<> TeleportCollectionController::ShowTeleportAsync(bool bloody,
                                                                      std::function<void()> teleportAction) {
    Core::Utils::Argument::IsNotNull(teleportAction, "teleportAction");
    const auto& teleport = bloody ? _bloodyTeleport : _normalTeleport;
    return teleport->ShowTeleportAsync(std::move(teleportAction), _token);
}

void TeleportCollectionController::OnDestroy() {
    _normalTeleport.reset();
    _bloodyTeleport.reset();
}

}  // namespace Kavu::Brask::Application
