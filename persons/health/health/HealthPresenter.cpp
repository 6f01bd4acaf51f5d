/*
 * Passes the health losses of one provider at a time to the display. Initialize starts listening
 * to the mode, SetProvider swaps the provider being heard, and Dispose ends both subscriptions. An
 * id of 0 means no subscription, so unsubscribing twice does nothing. The display's tasks are
 * started and not awaited.
 */
#include "persons/health/health/HealthPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

HealthPresenter::HealthPresenter(std::shared_ptr<IHealthDisplayController> healthDisplayController,
                                 std::shared_ptr<IGameplayModeProvider> gameplayModeProvider)
    : _healthDisplayController(std::move(healthDisplayController)),
      _gameplayModeProvider(std::move(gameplayModeProvider)) {}

void HealthPresenter::Initialize() {
    _modeSubscription = _gameplayModeProvider->ModeChanged().Subscribe(
        Platform::Engine::BindWeak(this, &HealthPresenter::OnModeChanged));
}

void HealthPresenter::Dispose() {
    UnsubscribeProvider();
    if (_modeSubscription != 0) {
        _gameplayModeProvider->ModeChanged().Unsubscribe(std::exchange(_modeSubscription, 0));
    }
}

void HealthPresenter::SetProvider(std::shared_ptr<IHealthProvider> healthProvider) {
    // Must come before the provider is replaced: the id belongs to the old provider's event.
    UnsubscribeProvider();
    if (!healthProvider) {
        // The old provider stays remembered, no longer heard.
        _healthDisplayController->HideAsync().Forget();
        return;
    }
    _healthProvider = std::move(healthProvider);
    _healthSubscription = _healthProvider->HealthDecreased().Subscribe(
        Platform::Engine::BindWeak(this, &HealthPresenter::OnHealthDecreased));
    // The provider is itself the value shown, so a wounded person's bar opens at the current
    // health, not at full.
    _healthDisplayController->SetInitialHealthAsync(_healthProvider).Forget();
}

void HealthPresenter::UnsubscribeProvider() {
    if (_healthProvider && _healthSubscription != 0) {
        _healthProvider->HealthDecreased().Unsubscribe(std::exchange(_healthSubscription, 0));
    }
}

void HealthPresenter::OnModeChanged(Gameplay::GameplayMode mode) {
    // Other modes leave the bar as it is; SetProvider is what shows it.
    if (mode == Gameplay::GameplayMode::Runner) {
        _healthDisplayController->HideAsync().Forget();
    }
}

void HealthPresenter::OnHealthDecreased(const Core::Utils::Values::ValueChange& change) {
    _healthDisplayController->UpdateCurrentHealth(change.CurrentValue());
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
