/*
 * Runs a cutscene's timeline next to an optional skip button and brings both to one shared close.
 * PlayAsync starts the button's wait first and then the timeline; whichever gets to CloseAsync
 * first sets the flag that the other one checks.
 */
#include "scenes/CutsceneScenario.h"

#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/StaticSlot.h"

namespace Kavu::Brask {

namespace Async = Kavu::Platform::Async;
using Application::UI::Buttons::ButtonClick;

namespace {

// One slot serves all scenario classes, so the first play of one gives a different one its skip
// button later.
Platform::Engine::StaticSlot<bool>& ShownSlot() {
    static Platform::Engine::StaticSlot<bool> shown;
    return shown;
}

}  // namespace

CutsceneScenario::CutsceneScenario(
    std::shared_ptr<HospitalWard::IHospitalWardUIController> uiController,
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader)
    : _uiController(std::move(uiController)),
      _fadingScreenController(std::move(fadingScreenController)),
      _sceneLoader(std::move(sceneLoader)) {}

bool CutsceneScenario::Shown() {
    return ShownSlot().Value();
}

Async::Task<> CutsceneScenario::PlayAsync() {
    ShowSkipButton();
    co_await PlayAsyncInternal();
    // If the skip came first, the close is already under way and PlayAsync returns without waiting
    // for it.
    if (!_closeStarted) {
        co_await CloseAsync();
    }
}

void CutsceneScenario::Dispose() {
    if (!_cancellationTokenSource.IsCancellationRequested()) {
        _cancellationTokenSource.Cancel();
    }
    _cancellationTokenSource.Dispose();
}

Async::Task<> CutsceneScenario::DelayAsync(std::int64_t milliseconds) const {
    return Async::Delay(milliseconds, _cancellationTokenSource.Token());
}

void CutsceneScenario::ShowSkipButton() {
    if (ShownSlot().Value()) {
        AwaitSkipAsync().Forget();
        return;
    }
    // The first story scene of a run plays whole.
    ShownSlot().Set(true);
}

Async::Task<> CutsceneScenario::AwaitSkipAsync() {
    co_await DelayAsync(ShowSkipButtonDelayMs);
    if (_closeStarted) {
        // The timeline ended first: the button it withdrew stays away.
        co_return;
    }
    // This wait takes no token, so its outcome is tested: any result but Clicked, or a click after
    // disposal, starts nothing.
    const auto click = co_await _uiController->AwaitSkipAsync();
    if (click == ButtonClick::Clicked && !IsDisposed()) {
        CloseAsync().Forget();
    }
}

Async::Task<> CutsceneScenario::CloseAsync() {
    if (!_closeStarted) {
        // Marked before the close starts: the close withdraws the skip button, whose wait ends inside that call.
        _closeStarted = true;
        _close = CloseOnceAsync();
    }
    // While CloseOnceAsync is still in its first synchronous stretch, _close is empty; a call made
    // from inside it gets a completed task.
    return _close ? *_close : Async::CompletedTask();
}

Async::Task<> CutsceneScenario::CloseOnceAsync() {
    co_await _uiController->CloseAsync();
    co_await _fadingScreenController->ShowAsync();
    co_await _sceneLoader->LoadSafeSpaceAsync();
}

}  // namespace Kavu::Brask
