#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/controllers/IPendulumController.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Presenters {

// Draws every shown bar of the launcher: its percent while it runs, then a shake, its judgement's word and the
// panel's fade-out. Hidden bars draw nothing. A new shown bar ends the previous bar's display where it waits.
class PendulumPresenter : public virtual Platform::DI::IAsyncStartEntry,
                          public virtual Platform::DI::IDisposable,
                          public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IPendulumController>,
                                      std::shared_ptr<Launchers::IPendulumLauncher>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;

    static constexpr std::int64_t ShowTextDelayMilliseconds = 500;
    static constexpr std::int64_t HideDelayMilliseconds = 1000;

    PendulumPresenter(std::shared_ptr<Controllers::IPendulumController> pendulumController,
                      std::shared_ptr<Launchers::IPendulumLauncher> pendulumLauncher);

    // Subscribes to the launcher's starts: no bar can start before the scope has, and a weak handler needs the
    // presenter to be owned already.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    void OnStarted(PendulumMode mode);
    void OnChanged(std::int32_t percent);
    void OnStopped(Timings::Timing timing);
    void UnsubscribeFromBar();
    Platform::Async::Task<> ShowResultAsync(Timings::Timing timing, Platform::Async::CancellationToken token);

    std::shared_ptr<Controllers::IPendulumController> _pendulumController;
    std::shared_ptr<Launchers::IPendulumLauncher> _pendulumLauncher;
    // None before the first shown bar.
    std::optional<Platform::Async::CancellationSource> _cancellationTokenSource;
    Platform::Engine::SubscriptionId _startedSubscription = 0;
    // 0 while no shown bar is being drawn.
    Platform::Engine::SubscriptionId _changedSubscription = 0;
    Platform::Engine::SubscriptionId _stoppedSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Presenters
