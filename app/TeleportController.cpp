/*
 * Plays a teleport as a timed sequence: the main effect starts at 0 ms, the action and the
 * follow-up effect at 1000 ms, and both effects stop at 1500 ms.
 */
#include "app/TeleportController.h"

#include <utility>

#include "core/utils/Argument.h"
#include "platform/async/Waits.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application {

// Both parameters are taken by value, so the coroutine owns them across its waits.
Platform::Async::Task<> TeleportController::ShowTeleportAsync(std::function<void()> teleportAction,
                                                              Platform::Async::CancellationToken token) {
    Core::Utils::Argument::IsNotNull(_teleportEffect, "_teleportEffect", SceneObject().Name());
    Core::Utils::Argument::IsNotNull(_afterTeleportEffect, "_afterTeleportEffect", SceneObject().Name());
    _teleportEffect->Play();
    co_await Platform::Async::Delay(TeleportMs, token);
    // Runs before the follow-up effect starts, so the character has already changed when that
    // effect plays.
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
