/*
 * Serves a can by playing the machine's sound, creating the can beside the spawner after a delay
 * and removing it later. The template is chosen and checked first, so a bad colour or an unset
 * template fails before the sound. The drop then splits in two: the caller's task ends a fixed
 * time after the can appears, while the removal continues by itself.
 */
#include "scenes/safe_spaces/vending_machines/VendingMachineController.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/scenes/Instantiate.h"
#include "platform/text/ToText.h"
#include "scenes/safe_spaces/SceneSetting.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {

namespace Eng = Platform::Engine;

// The length is sqrt(90² + 45²), about 100.62, which gives roughly (0.894, 0.447, 0, 0).
Eng::Quaternion VendingMachineController::CanRotation() {
    constexpr Eng::Quaternion raw{90.0f, 45.0f, 0.0f, 0.0f};
    const float length = std::sqrt(Eng::Quaternion::Dot(raw, raw));
    return {raw.x / length, raw.y / length, raw.z / length, raw.w / length};
}

void VendingMachineController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

void VendingMachineController::OnDestroy() {
    _audioSource.reset();
    _canSpawner.reset();
    _redCan.reset();
    _blueCan.reset();
    _greenCan.reset();
    _canSound.reset();
}

std::shared_ptr<const Platform::Scenes::Template> VendingMachineController::CanTemplate(CanColor canColor) const {
    // A pointer to the field keeps two failures apart: it stays null for an unknown colour, but
    // points to an empty field when a known colour has no template set.
    const std::shared_ptr<const Platform::Scenes::Template>* can = nullptr;
    switch (canColor) {
        case CanColor::Red:
            can = &_redCan;
            break;
        case CanColor::Blue:
            can = &_blueCan;
            break;
        case CanColor::Green:
            can = &_greenCan;
            break;
    }
    if (can == nullptr) {
        throw Eng::OutOfRangeError(
            "Specified argument was out of the range of valid values. (Parameter 'canColor')\nActual value was " +
            Platform::Text::ToText(canColor) + ".");
    }
    if (!*can) {
        throw Eng::MissingReferenceError("The " + Platform::Text::ToText(canColor) + " can of " + SceneObject().Name() +
                                         " is not set");
    }
    return *can;
}

Platform::Async::Task<> VendingMachineController::DropCanAsync(CanColor canColor) {
    // Not a coroutine, so the errors of CanTemplate are thrown by the call itself and not through
    // the returned task.
    return DropAsync(CanTemplate(canColor));
}

Platform::Async::Task<> VendingMachineController::DropAsync(std::shared_ptr<const Platform::Scenes::Template> can) {
    // Forgotten, so the 500 ms run from the start of the sound and not from its end.
    SceneSetting(_audioSource, "audio source", SceneObject()).PlayAsync(_canSound, false).Forget();
    co_await Platform::Async::Delay(CanAppearsDelayMs, _token);
    // Read after the delay, so a spawner that moved meanwhile gives its current place.
    const auto position = SceneSetting(_canSpawner, "can spawner", SceneObject()).Transform().Position() + SpawnOffset;
    const auto instance =
        Platform::Scenes::Instantiate(*can, _canSpawner, Platform::Scenes::Placement::World(position, CanRotation()));
    // Started as soon as the can exists, so its 3000 ms overlap the last 1000 ms of the drop and
    // run 2000 ms beyond it.
    DestroyAfterAsync(instance, _token).Forget();
    co_await Platform::Async::Delay(CompleteDelayMs, _token);
}

// Static, with its own copy of the token and a weak reference, so a pending removal neither uses
// the controller nor keeps the can alive.
Platform::Async::Task<> VendingMachineController::DestroyAfterAsync(std::weak_ptr<Eng::SceneObject> can,
                                                                    Platform::Async::CancellationToken token) {
    co_await Platform::Async::Delay(CanLifetimeMs, token);
    // The can may already be gone by now, in which case there is nothing to destroy.
    if (const auto alive = can.lock()) {
        Eng::Destroy(alive);
    }
}

}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
