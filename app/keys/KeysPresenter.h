#pragma once

#include <cstdint>
#include <memory>

#include "app/keys/IKeysDisplayController.h"
#include "app/keys/IKeysProvider.h"
#include "gameplay/scene/IPopupController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Keys {

// Mirrors the keys provider on the gameplay screen: a found key shows the key popup, then its icon; a loss takes
// the icons away.
class KeysPresenter : public virtual Platform::DI::IAsyncStartEntry,
                      public virtual Platform::DI::IDisposable,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<Platform::DI::Func<IKeysProvider>, std::shared_ptr<IKeysDisplayController>,
                                      std::shared_ptr<Gameplay::IPopupController>>;

    KeysPresenter(Platform::DI::Func<IKeysProvider> keysProviderFunc,
                  std::shared_ptr<IKeysDisplayController> keysDisplayController,
                  std::shared_ptr<Gameplay::IPopupController> popupController);

    // Subscribes to the provider read now; completes at once.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    // Unsubscribes from the provider it subscribed to, which an advance may have replaced since.
    void Dispose() override;

private:
    void OnCollected();
    void OnLost(std::int32_t count);
    Platform::Async::Task<> ShowKeyFoundAsync();

    Platform::DI::Func<IKeysProvider> _keysProviderFunc;
    std::shared_ptr<IKeysDisplayController> _keysDisplayController;
    std::shared_ptr<Gameplay::IPopupController> _popupController;
    std::shared_ptr<IKeysProvider> _keysProvider;
    Platform::Engine::SubscriptionId _collectedSubscription = 0;
    Platform::Engine::SubscriptionId _lostSubscription = 0;
};

}  // namespace Kavu::Brask::Application::Keys
