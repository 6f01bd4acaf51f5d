/*
 * Coordinates the story's ending without drawing or loading anything itself. It holds the end
 * screen, the cover and the scene loader, and its ShowAsync drives them one after another. The
 * container builds it from the Inject list and offers it as ITheEndPresenter.
 */
#pragma once

#include <memory>

#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/scene/ui/the_end/ITheEndPresenter.h"
#include "gameplay/scene/ui/the_end/ITheEndScreenController.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

class TheEndPresenter : public virtual ITheEndPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITheEndPresenter>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Fading::IFadingScreenController>,
                           std::shared_ptr<Scenes::Loaders::ISceneLoader>, std::shared_ptr<ITheEndScreenController>>;

    // The parameters follow the types and order of Inject; a change to one needs the same change
    // to the other.
    TheEndPresenter(std::shared_ptr<Fading::IFadingScreenController> fadingScreenController,
                    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                    std::shared_ptr<ITheEndScreenController> theEndScreenController)
        : _fadingScreenController(std::move(fadingScreenController)),
          _sceneLoader(std::move(sceneLoader)),
          _theEndScreenController(std::move(theEndScreenController)) {}

    // A coroutine that reads the members again after each wait, so the presenter must outlive the
    // returned task.
    Platform::Async::Task<> ShowAsync() override;

private:
    std::shared_ptr<Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    std::shared_ptr<ITheEndScreenController> _theEndScreenController;
};

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
