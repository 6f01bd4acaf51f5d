/*
 * Connects the score provider to the hub's score display. The start fetches the provider and
 * subscribes to its two events but displays nothing; a number is first sent when ShowScore is
 * called or an event arrives. Handlers forget the display tasks, so raising an event does not wait
 * for an animation to end.
 */
#include "app/scores/SafeSpaceScorePresenter.h"

#include <utility>

#include "platform/engine/Errors.h"

namespace Kavu::Brask::Application::Scores {

SafeSpaceScorePresenter::SafeSpaceScorePresenter(std::shared_ptr<IScoreDisplayController> scoreDisplayController,
                                                 Platform::DI::Func<IScoreProvider> scoreProviderFunc)
    : _scoreDisplayController(std::move(scoreDisplayController)), _scoreProviderFunc(std::move(scoreProviderFunc)) {}

Platform::Async::Task<> SafeSpaceScorePresenter::StartAsync(Platform::Async::CancellationToken) {
    _scoreProvider = _scoreProviderFunc();
    _changedSubscription = _scoreProvider->ScoreChanged().Subscribe(
        Platform::Engine::BindWeak(this, &SafeSpaceScorePresenter::OnScoreChanged));
    _lostSubscription =
        _scoreProvider->Lost().Subscribe(Platform::Engine::BindWeak(this, &SafeSpaceScorePresenter::OnLost));
    return Platform::Async::CompletedTask();
}

void SafeSpaceScorePresenter::Dispose() {
    // The member is emptied before unsubscribing, so a repeated Dispose does nothing and ShowScore
    // throws from here on.
    if (const auto provider = std::exchange(_scoreProvider, nullptr)) {
        provider->ScoreChanged().Unsubscribe(_changedSubscription);
        provider->Lost().Unsubscribe(_lostSubscription);
    }
}

void SafeSpaceScorePresenter::ShowScore() {
    if (!_scoreProvider) {
        throw Platform::Engine::InvalidOperationError("Scope not started");
    }
    _scoreDisplayController->SetScore(_scoreProvider->Score());
}

void SafeSpaceScorePresenter::OnScoreChanged(const ScoreChange& change) {
    // The delta is not checked, so a gain, a spending and a change of 0 all reach the counter.
    _scoreDisplayController->SetScoreAnimatedAsync(change).Forget();
}

void SafeSpaceScorePresenter::OnLost(std::int32_t score) {
    _scoreDisplayController->LooseAsync(score).Forget();
}

}  // namespace Kavu::Brask::Application::Scores
