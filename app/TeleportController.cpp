#include "app/TeleportController.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Application {

Platform::Async::Task<> TeleportController::ShowTeleportAsync(std::function<void()> teleportAction,
                                                            Platform::Async::CancellationToken token) {
    _teleportEffect->Play();
    co_await Platform::Async::Delay(TeleportMs, token);
    teleportAction();
    _afterTeleportEffect->Play();
    co_await Platform::Async::Delay(AfterTeleportMs, token);
    _teleportEffect->Stop();
    _afterTeleportEffect->Stop();
}

void TeleportController::OnDestroy() {
    _teleportEffect.reset();
    _afterTeleportEffect.reset();
}

}  // namespace Kavu::Brask::Application
