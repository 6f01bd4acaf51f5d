/*
 * Connects the score provider to the score display of a gameplay scene. The start fetches the
 * provider, launches the delayed first display and subscribes to both events. From then on a gain
 * passes through the popup to the counter, while a loss goes straight to the display. Display
 * tasks are forgotten, so no event handler waits for an animation to end.
 */
#include "app/scores/GameplayScorePresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Application::Scores {

GameplayScorePresenter::GameplayScorePresenter(std::shared_ptr<IScoreDisplayController> scoreDisplayController,
                                               Platform::DI::Func<IScoreProvider> scoreProviderFunc,
                                               std::shared_ptr<Gameplay::IPopupController> popupController)
    : _scoreDisplayController(std::move(scoreDisplayController)),
      _scoreProviderFunc(std::move(scoreProviderFunc)),
      _popupController(std::move(popupController)) {}

Platform::Async::Task<> GameplayScorePresenter::StartAsync(Platform::Async::CancellationToken token) {
    _scoreProvider = _scoreProviderFunc();
    // Not awaited, or the start would take the whole delay.
    ShowScoreLaterAsync(token).Forget();
    _changedSubscription = _scoreProvider->ScoreChanged().Subscribe(
        Platform::Engine::BindWeak(this, &GameplayScorePresenter::OnScoreChanged));
    _lostSubscription =
        _scoreProvider->Lost().Subscribe(Platform::Engine::BindWeak(this, &GameplayScorePresenter::OnLost));
    return Platform::Async::CompletedTask();
}

void GameplayScorePresenter::Dispose() {
    // The member is emptied first, so a second Dispose, or one before the start, does nothing.
    if (const auto provider = std::exchange(_scoreProvider, nullptr)) {
        provider->ScoreChanged().Unsubscribe(_changedSubscription);
        provider->Lost().Unsubscribe(_lostSubscription);
    }
}

Platform::Async::Task<> GameplayScorePresenter::ShowScoreLaterAsync(Platform::Async::CancellationToken token) {
    co_await Platform::Async::Delay(ShowScoreDelayMs, token);
    // Dispose may have run during the delay. The score is read only now, so changes made meanwhile
    // are included.
    if (_scoreProvider) {
        _scoreDisplayController->SetScore(_scoreProvider->Score());
    }
}

void GameplayScorePresenter::OnScoreChanged(const ScoreChange& change) {
    ShowChangeAsync(change).Forget();
}

Platform::Async::Task<> GameplayScorePresenter::ShowChangeAsync(ScoreChange change) {
    // A delta of 10 waits for its popup before the counter moves; 0 or -5 goes to the counter
    // directly.
    if (change.Delta() > 0) {
        co_await _popupController->ShowScoreDeltaAsync(change.Delta());
    }
    _scoreDisplayController->SetScoreAnimatedAsync(change).Forget();
}

void GameplayScorePresenter::OnLost(std::int32_t score) {
    _scoreDisplayController->LooseAsync(score).Forget();
}

}  // namespace Kavu::Brask::Application::Scores
