/*
 * Declares the presenter of the hub's story-scene openings and wind-downs. Its two public entries
 * differ in how they begin but share `ShowCutsceneAsync`, the step that leaves the hub for the
 * ward. The choice rests on the scenario provider, so the class itself holds only its
 * collaborators and the token.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ICutsceneScenarioProvider.h"
#include "scenes/ITvSetPresenter.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/cutscenes/ICutscenePresenter.h"

namespace Kavu::Brask::SafeSpaces::Cutscenes {

// Its waits end with the hub's scope; an opening that has loaded the ward goes no further.
class CutscenePresenter : public virtual ICutscenePresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ICutscenePresenter>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<ITvSetPresenter>, std::shared_ptr<Cameras::ISafeSpaceCameraPresenter>,
                           std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
                           std::shared_ptr<Scenes::Loaders::ISceneLoader>, std::shared_ptr<ICutsceneScenarioProvider>,
                           Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>,
                           Platform::Async::CancellationToken>;

    // Noise before a due scene only. That opening waits 2000 + 2000 = 4000 ms in all, camera moves
    // and fades not counted, while one begun by `TryShowCutsceneAsync` waits just `StationMs`.
    static constexpr std::int64_t ForcedNoiseMs = 2000;
    // Passes while the fade has yet to be lifted, so it adds a second to the time before the hub
    // is seen.
    static constexpr std::int64_t WindDownMs = 1000;
    // How long the scene's picture stays on the set before the fade begins.
    static constexpr std::int64_t StationMs = 2000;

    // The parameters follow `Inject` one for one, so a change to either list has to be made in
    // both. The token comes in here because the public methods take none.
    CutscenePresenter(std::shared_ptr<ITvSetPresenter> tvSetPresenter,
                      std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
                      std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
                      std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                      std::shared_ptr<ICutsceneScenarioProvider> cutsceneScenarioProvider,
                      Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                      Platform::Async::CancellationToken token);

    Platform::Async::Task<> ForceShowCutsceneAsync() override;
    Platform::Async::Task<> TryShowCutsceneAsync() override;

private:
    // The forced opening: the reveal and the noise, then the shared `ShowCutsceneAsync`.
    Platform::Async::Task<> ShowDueCutsceneAsync();
    Platform::Async::Task<> WindDownAsync();
    // Does not complete normally once the ward has replaced the hub: it ends cancelled, and
    // whoever awaits it stops there too.
    Platform::Async::Task<> ShowCutsceneAsync();

    std::shared_ptr<ITvSetPresenter> _tvSetPresenter;
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> _cameraPresenter;
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    std::shared_ptr<ICutsceneScenarioProvider> _cutsceneScenarioProvider;
    // Called anew for each use, so no provider is kept between calls.
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    // Passed to each delay and checked after the ward has loaded.
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::SafeSpaces::Cutscenes
