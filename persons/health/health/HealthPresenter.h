#pragma once

#include <memory>

#include "gameplay/scene/IGameplayModeProvider.h"
#include "persons/health/health/IHealthDisplayController.h"
#include "persons/health/health/IHealthPresenter.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// Puts the health of whoever fights on the bar and hides it when the runner mode comes back.
class HealthPresenter : public virtual IHealthPresenter,
                        public virtual Platform::DI::IInitializeEntry,
                        public virtual Platform::DI::IDisposable,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHealthPresenter, Platform::DI::IInitializeEntry, Platform::DI::IDisposable>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IHealthDisplayController>, std::shared_ptr<IGameplayModeProvider>>;

    HealthPresenter(std::shared_ptr<IHealthDisplayController> healthDisplayController,
                    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider);

    // Listens to the mode from here, as a weak handler needs its owner.
    void Initialize() override;
    void Dispose() override;
    void SetProvider(std::shared_ptr<IHealthProvider> healthProvider) override;

private:
    void OnModeChanged(Gameplay::GameplayMode mode);
    void OnHealthDecreased(const Core::Utils::Values::ValueChange& change);
    void UnsubscribeProvider();

    std::shared_ptr<IHealthDisplayController> _healthDisplayController;
    std::shared_ptr<IGameplayModeProvider> _gameplayModeProvider;
    // May be empty.
    std::shared_ptr<IHealthProvider> _healthProvider;
    Platform::Engine::SubscriptionId _modeSubscription = 0;
    Platform::Engine::SubscriptionId _healthSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
