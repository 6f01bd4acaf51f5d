/*
 * Turns the two events of the keys provider into screen updates. StartAsync fetches the provider
 * and subscribes, the handlers start popup and display tasks without waiting for them, and Dispose
 * ends both subscriptions.
 */
#include "app/keys/KeysPresenter.h"

#include <utility>

namespace Kavu::Brask::Application::Keys {

KeysPresenter::KeysPresenter(Platform::DI::Func<IKeysProvider> keysProviderFunc,
                             std::shared_ptr<IKeysDisplayController> keysDisplayController,
                             std::shared_ptr<Gameplay::IPopupController> popupController)
    : _keysProviderFunc(std::move(keysProviderFunc)),
      _keysDisplayController(std::move(keysDisplayController)),
      _popupController(std::move(popupController)) {}

Platform::Async::Task<> KeysPresenter::StartAsync(Platform::Async::CancellationToken) {
    // Kept in a field because a later call of the func may give another provider, while the
    // subscription ids belong to this one.
    _keysProvider = _keysProviderFunc();
    _collectedSubscription =
        _keysProvider->Collected().Subscribe(Platform::Engine::BindWeak(this, &KeysPresenter::OnCollected));
    _lostSubscription = _keysProvider->Lost().Subscribe(Platform::Engine::BindWeak(this, &KeysPresenter::OnLost));
    return Platform::Async::CompletedTask();
}

void KeysPresenter::Dispose() {
    // Emptying the field first makes a second call, or a call before StartAsync, do nothing.
    if (const auto provider = std::exchange(_keysProvider, nullptr)) {
        provider->Collected().Unsubscribe(_collectedSubscription);
        provider->Lost().Unsubscribe(_lostSubscription);
    }
}

void KeysPresenter::OnCollected() {
    ShowKeyFoundAsync().Forget();
}

Platform::Async::Task<> KeysPresenter::ShowKeyFoundAsync() {
    co_await _popupController->ShowKeyFoundAsync();
    _keysDisplayController->ShowNewKey();
}

void KeysPresenter::OnLost(std::int32_t) {
    _keysDisplayController->LoseAsync().Forget();
}

}  // namespace Kavu::Brask::Application::Keys
