/*
 * Makes a new teleport presenter for each request, handing it the scene's shared collaborators.
 * Four of them are fixed when the factory is built, while the playthrough provider is fetched
 * through a function at each creation. Presenters from one factory therefore act on the same
 * character, animator and effects, but can hold different playthrough providers.
 */
#pragma once

#include <memory>

#include "animation/IKavuAnimator.h"
#include "app/ITeleportCollectionController.h"
#include "app/ITeleportPresenter.h"
#include "app/TeleportPresenter.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application {

// Reads the playthrough provider at each creation.
class TeleportPresenterFactory : public virtual ITeleportPresenterFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<ITeleportCollectionController>,
                                      std::shared_ptr<Gameplay::ISceneObjectController>,
                                      std::shared_ptr<Core::Animations::IKavuAnimator<>>,
                                      Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider>,
                                      std::shared_ptr<TeleportPresenter::TeleportSoundController>>;
    using Interfaces = Platform::DI::List<ITeleportPresenterFactory>;

    // The parameters match the Inject list above in type and order; a change to one needs the same
    // change in the other.
    TeleportPresenterFactory(std::shared_ptr<ITeleportCollectionController> teleportCollectionController,
                             std::shared_ptr<Gameplay::ISceneObjectController> sceneObjectController,
                             std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                             Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> playthroughProviderFunc,
                             std::shared_ptr<TeleportPresenter::TeleportSoundController> teleportSoundController)
        : _teleportCollectionController(std::move(teleportCollectionController)),
          _sceneObjectController(std::move(sceneObjectController)),
          _animator(std::move(animator)),
          _playthroughProviderFunc(std::move(playthroughProviderFunc)),
          _teleportSoundController(std::move(teleportSoundController)) {}

    // Creating an Arrival presenter already hides the character, and only the action run by its
    // TeleportAsync brings it back, so create one just when that call will follow.
    std::shared_ptr<ITeleportPresenter> Create(TeleportationKind teleportationKind) override {
        // The provider function is called for every kind, although the presenter uses the result
        // only for a departure. The presenter keeps that provider for its whole life.
        return std::make_shared<TeleportPresenter>(teleportationKind, _teleportCollectionController,
                                                   _sceneObjectController, _animator, _playthroughProviderFunc(),
                                                   _teleportSoundController);
    }

private:
    std::shared_ptr<ITeleportCollectionController> _teleportCollectionController;
    std::shared_ptr<Gameplay::ISceneObjectController> _sceneObjectController;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    // Held as a function and not as a provider, so a provider replaced between two teleports is
    // picked up by the next Create.
    Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> _playthroughProviderFunc;
    std::shared_ptr<TeleportPresenter::TeleportSoundController> _teleportSoundController;
};

}  // namespace Kavu::Brask::Application
