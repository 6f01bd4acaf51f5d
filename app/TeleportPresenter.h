/*
 * Declares the presenter that takes a character through a single teleport. The kind is fixed at
 * construction and decides what happens at each stage: in the constructor, when the teleport
 * starts and when the effect calls back.
 */
#pragma once

#include <memory>

#include "animation/IKavuAnimator.h"
#include "app/ITeleportCollectionController.h"
#include "app/ITeleportPresenter.h"
#include "app/TeleportationKind.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundKind.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application {

// A departure records its kind in the playthrough; an arrival hides the character from its creation on and shows
// it, with its animator switched on, when the effect reaches it.
class TeleportPresenter : public virtual ITeleportPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITeleportPresenter>;
    using TeleportSoundController =
        Audio::Controllers::IAudioController<Audio::Sounds::Kinds::Teleport::TeleportSoundKind>;

    // Has a visible side effect for Arrival: it uses the scene object controller at once to scale
    // the character to zero, so that pointer must not be null.
    TeleportPresenter(TeleportationKind teleportationKind,
                      std::shared_ptr<ITeleportCollectionController> teleportCollectionController,
                      std::shared_ptr<Gameplay::ISceneObjectController> sceneObjectController,
                      std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                      std::shared_ptr<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                      std::shared_ptr<TeleportSoundController> teleportSoundController);

    // Returns the effect's own task, so it ends, or is cancelled, together with the effect.
    Platform::Async::Task<> TeleportAsync(bool bloody) override;

private:
    TeleportationKind _teleportationKind;
    std::shared_ptr<ITeleportCollectionController> _teleportCollectionController;
    // Shared with the effect's action, as is the animator, which may keep both alive longer than
    // this object.
    std::shared_ptr<Gameplay::ISceneObjectController> _sceneObjectController;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    // Used for departures only.
    std::shared_ptr<Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    std::shared_ptr<TeleportSoundController> _teleportSoundController;
};

}  // namespace Kavu::Brask::Application
