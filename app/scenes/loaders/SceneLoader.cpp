/*
 * Turns each request into a coroutine queued behind the one before it. A public call takes its
 * turn synchronously, swapping _lastTurn for a task of its own; its coroutine then awaits the
 * previous turn, unloads the last scene and, for a load, brings in the new one.
 */
#include "app/scenes/loaders/SceneLoader.h"

#include <utility>

#include "platform/di/ParentOverride.h"
#include "platform/scenes/SceneLoading.h"

namespace Kavu::Brask::Scenes::Loaders {
namespace {

namespace Async = Kavu::Platform::Async;

// Ends a switch's turn however the switch ends (success, failure, or its frame torn down), so that the next
// queued switch is never stranded.
class TurnEnd {
public:
    explicit TurnEnd(Async::CompletionSource<> turn) : _turn(std::move(turn)) {}
    TurnEnd(const TurnEnd&) = delete;
    TurnEnd& operator=(const TurnEnd&) = delete;
    // Ends with a result even after an error: the next switch must still run, and the error
    // belongs to the failed switch's own task.
    ~TurnEnd() { _turn.TrySetResult(); }

private:
    Async::CompletionSource<> _turn;
};

}  // namespace

// _lastTurn starts out completed, so the first switch has nothing to wait for.
SceneLoader::SceneLoader(std::shared_ptr<Platform::DI::ContainerScope> applicationScope,
                         std::shared_ptr<Providers::ISceneNameProvider> sceneNameProvider,
                         std::shared_ptr<Application::Controllers::IApplicationController> applicationController)
    : _applicationScope(std::move(applicationScope)),
      _sceneNameProvider(std::move(sceneNameProvider)),
      _applicationController(std::move(applicationController)),
      _lastTurn(Async::CompletedTask()) {}

Async::Task<> SceneLoader::LoadGameplayAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetGameplaySceneName());
}

Async::Task<> SceneLoader::LoadHorrorGameplayAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetHorrorGameplaySceneName());
}

Async::Task<> SceneLoader::LoadIndustrialGameplayAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetIndustrialGameplaySceneName());
}

Async::Task<> SceneLoader::LoadSafeSpaceAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetSafeSpaceSceneName());
}

Async::Task<> SceneLoader::LoadCutsceneAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetCutsceneSceneName());
}

Async::Task<> SceneLoader::LoadHospitalStreetAsync() {
    return LoadSceneAsync(_sceneNameProvider->GetHospitalStreetSceneName());
}

Async::Task<> SceneLoader::UnloadSceneAsync() {
    Async::CompletionSource<> turn;
    auto previous = TakeTurn(turn);
    return Unloading(std::move(previous), std::move(turn));
}

Async::Task<> SceneLoader::LoadSceneAsync(std::string sceneName) {
    Async::CompletionSource<> turn;
    auto previous = TakeTurn(turn);
    return Loading(std::move(previous), std::move(turn), std::move(sceneName));
}

// Not a coroutine, so the queue order is the call order. With A running, B receives A's task and
// leaves its own behind, so C then waits for B and not for A.
Async::Task<> SceneLoader::TakeTurn(Async::CompletionSource<>& turn) {
    auto previous = _lastTurn;
    _lastTurn = turn.GetTask();
    return previous;
}

Async::Task<> SceneLoader::Loading(Async::Task<> previous, Async::CompletionSource<> turn, std::string sceneName) {
    // Must stand before the first await, or a throw from that await would leave the turn open.
    const TurnEnd end(std::move(turn));
    co_await previous;
    co_await UnloadLast();
    const Platform::DI::ParentOverride parentOverride(_applicationScope);
    co_await Platform::Scenes::SceneLoading::LoadAdditiveAsync(sceneName);
    Platform::Scenes::SceneLoading::SetActiveScene(Platform::Scenes::SceneLoading::Find(sceneName));
    // Set only once the scene is loaded and active; a load that throws leaves the name empty.
    _lastSceneName = sceneName;
    _applicationController->ActivateSplashCamera(false);
}

Async::Task<> SceneLoader::Unloading(Async::Task<> previous, Async::CompletionSource<> turn) {
    const TurnEnd end(std::move(turn));
    co_await previous;
    co_await UnloadLast();
}

Async::Task<> SceneLoader::UnloadLast() {
    if (!_lastSceneName) {
        co_return;
    }
    const auto sceneName = *_lastSceneName;
    co_await Platform::Scenes::SceneLoading::UnloadAsync(sceneName);
    // Cleared only after the unload succeeded; if it throws, the name stays and the next switch
    // tries the unload again.
    _lastSceneName.reset();
}

}  // namespace Kavu::Brask::Scenes::Loaders
