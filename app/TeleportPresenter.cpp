/*
 * Runs one arrival or departure by combining the playthrough record, the sound and the visual
 * effect. The character is shown or hidden through its scale, zero or one, inside the action that
 * the effect calls midway. An arrival starts hidden from the constructor, so it stays invisible
 * until that action runs.
 */
#include "app/TeleportPresenter.h"

#include <utility>

#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Application {

using Episodes::Playthrough::TeleportKind;
using Platform::Engine::Vector3;

TeleportPresenter::TeleportPresenter(TeleportationKind teleportationKind,
                                     std::shared_ptr<ITeleportCollectionController> teleportCollectionController,
                                     std::shared_ptr<Gameplay::ISceneObjectController> sceneObjectController,
                                     std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                                     std::shared_ptr<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                                     std::shared_ptr<TeleportSoundController> teleportSoundController)
    : _teleportationKind(teleportationKind),
      _teleportCollectionController(std::move(teleportCollectionController)),
      _sceneObjectController(std::move(sceneObjectController)),
      _animator(std::move(animator)),
      _playthroughProvider(std::move(playthroughProvider)),
      _teleportSoundController(std::move(teleportSoundController)) {
    if (_teleportationKind == TeleportationKind::Arrival) {
        _sceneObjectController->Transform().SetLocalScale(Vector3::Zero());
    }
}

Platform::Async::Task<> TeleportPresenter::TeleportAsync(bool bloody) {
    const bool arrival = _teleportationKind == TeleportationKind::Arrival;
    // Recorded before the effect starts, so the departure is noted even if the effect is cancelled
    // midway.
    if (_teleportationKind == TeleportationKind::Departure) {
        _playthroughProvider->SetTeleported(bloody ? TeleportKind::Bloody : TeleportKind::Normal);
    }
    // The sound is not awaited: the returned task follows the visual effect alone.
    _teleportSoundController->PlayAsync(Audio::Sounds::Kinds::Teleport::TeleportSoundKind::Teleport, false).Forget();
    // The action lives only as long as the effect that runs it.
    return _teleportCollectionController->ShowTeleportAsync(
        bloody, [arrival, sceneObjectController = _sceneObjectController, animator = _animator] {
            // Any kind but Arrival ends at zero scale. An arrival ends at scale one, whatever the
            // scale was before it was hidden.
            sceneObjectController->Transform().SetLocalScale(arrival ? Vector3::One() : Vector3::Zero());
            if (arrival) {
                animator->SetEnabled(true);
            }
        });
}

}  // namespace Kavu::Brask::Application
