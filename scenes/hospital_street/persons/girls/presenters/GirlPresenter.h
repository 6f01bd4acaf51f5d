#pragma once

#include <memory>

#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Presenters {

// The girl's loop: each time she has been placed on the path, one pass of her handling loop starts, and nobody
// awaits it. A failure is its unobserved-task line; the pass ends with her scope, as her loop does.
class GirlPresenter final : public virtual Platform::DI::IAsyncStartEntry,
                            public virtual Platform::DI::IDisposable,
                            public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Items::Handling::IHandlerProcessor>,
                                      std::shared_ptr<Gameplay::IPositionablePresenter>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;

    GirlPresenter(std::shared_ptr<Gameplay::Items::Handling::IHandlerProcessor> handlerProcessor,
                  std::shared_ptr<Gameplay::IPositionablePresenter> positionablePresenter);

    // Subscribes and completes at once.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    void OnPositionedOnPath();

    std::shared_ptr<Gameplay::Items::Handling::IHandlerProcessor> _handlerProcessor;
    std::shared_ptr<Gameplay::IPositionablePresenter> _positionablePresenter;
    Platform::Engine::SubscriptionId _positionedOnPathSubscription = 0;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Presenters
