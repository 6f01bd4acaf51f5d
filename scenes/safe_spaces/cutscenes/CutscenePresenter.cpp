/*
 * Decides what the TV set shows when the hub opens and plays the way into a story scene. The
 * opening and the wind-down belong to two different arrivals, linked by the provider's just-shown
 * flag: `ShowCutsceneAsync` raises it before leaving for the ward, and `WindDownAsync` lowers it
 * on the way back.
 */
#include "scenes/safe_spaces/cutscenes/CutscenePresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::SafeSpaces::Cutscenes {

namespace Async = Kavu::Platform::Async;

CutscenePresenter::CutscenePresenter(
    std::shared_ptr<ITvSetPresenter> tvSetPresenter,
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
    std::shared_ptr<ICutsceneScenarioProvider> cutsceneScenarioProvider,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
    Async::CancellationToken token)
    : _tvSetPresenter(std::move(tvSetPresenter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _fadingScreenController(std::move(fadingScreenController)),
      _sceneLoader(std::move(sceneLoader)),
      _cutsceneScenarioProvider(std::move(cutsceneScenarioProvider)),
      _playthroughProvider(std::move(playthroughProvider)),
      _token(std::move(token)) {}

// Not a coroutine itself, so the branch is chosen during the call and only the chosen flow is
// awaited. A due scene wins over a wind-down when both apply.
Async::Task<> CutscenePresenter::ForceShowCutsceneAsync() {
    // The first branch that applies runs; asking whether a scene is due also marks it shown.
    if (_cutsceneScenarioProvider->CutsceneExistsAndNotShown()) {
        return ShowDueCutsceneAsync();
    }
    if (_cutsceneScenarioProvider->JustShown()) {
        return WindDownAsync();
    }
    return _fadingScreenController->HideAsync();
}

// Asks only whether a scene exists, not whether it was shown, and neither lifts the fade nor plays
// noise first. Without a scene the task is already complete and the caller goes straight on.
Async::Task<> CutscenePresenter::TryShowCutsceneAsync() {
    if (!_cutsceneScenarioProvider->CutsceneExists()) {
        return Async::CompletedTask();
    }
    return ShowCutsceneAsync();
}

Async::Task<> CutscenePresenter::ShowDueCutsceneAsync() {
    // The hub is revealed first, so that the noise is seen.
    co_await _fadingScreenController->HideAsync();
    _tvSetPresenter->ShowNoise();
    co_await Async::Delay(ForcedNoiseMs, _token);
    co_await ShowCutsceneAsync();
}

Async::Task<> CutscenePresenter::WindDownAsync() {
    // Lowered before the first wait: a wind-down cut short by cancellation is not repeated on the
    // next arrival.
    _cutsceneScenarioProvider->SetJustShown(false);
    _tvSetPresenter->ShowNoise();
    // The camera reaches the TV set and the noise runs for a second before the fade is lifted, so
    // the camera's move there is not on view; the move back is.
    co_await _cameraPresenter->SetTvSetCameraAsync();
    co_await Async::Delay(WindDownMs, _token);
    co_await _fadingScreenController->HideAsync();
    co_await _cameraPresenter->SetStandardCameraAsync();
    // Not awaited: the wind-down counts as finished once the camera has settled, while the set
    // goes off by itself.
    _tvSetPresenter->TurnOffCutsceneAsync().Forget();
}

Async::Task<> CutscenePresenter::ShowCutsceneAsync() {
    // The next arrival in the hub comes back from the ward, not from an episode: no teleport.
    _playthroughProvider()->SetTeleported(Application::Episodes::Playthrough::TeleportKind::None);
    // Must be raised before the hub is unloaded, since the next arrival picks its branch by it.
    _cutsceneScenarioProvider->SetJustShown(true);
    co_await _cameraPresenter->SetTvSetCameraAsync();
    _tvSetPresenter->ShowCutscene();
    co_await Async::Delay(StationMs, _token);
    // Awaited to the end, so that the scenes change behind a full fade.
    co_await _fadingScreenController->ShowAsync();
    co_await _sceneLoader->LoadCutsceneAsync();
    // The ward has replaced the hub, whose start goes no further.
    _token.ThrowIfCancellationRequested();
}

}  // namespace Kavu::Brask::SafeSpaces::Cutscenes
