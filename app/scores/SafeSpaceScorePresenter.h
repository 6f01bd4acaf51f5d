/*
 * Declares the hub's counterpart of the gameplay score presenter, built from a display and a
 * function that yields the provider. The start has to run before ShowScore can be used, and
 * Dispose ends that period by dropping both subscriptions and the provider.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/scores/ISafeSpaceScorePresenter.h"
#include "app/scores/IScoreDisplayController.h"
#include "app/scores/IScoreProvider.h"
#include "app/scores/ScoreChange.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Scores {

// The score of the hub: shown on request, every change counted at once (no popup).
class SafeSpaceScorePresenter : public virtual ISafeSpaceScorePresenter,
                                public virtual Platform::DI::IAsyncStartEntry,
                                public virtual Platform::DI::IDisposable,
                                public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<ISafeSpaceScorePresenter, Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<IScoreDisplayController>, Platform::DI::Func<IScoreProvider>>;

    SafeSpaceScorePresenter(std::shared_ptr<IScoreDisplayController> scoreDisplayController,
                            Platform::DI::Func<IScoreProvider> scoreProviderFunc);

    // Ignores the token and returns a completed task, since nothing here waits.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;
    // Throws InvalidOperationError before the start has read the provider.
    void ShowScore() override;

private:
    void OnScoreChanged(const ScoreChange& change);
    void OnLost(std::int32_t score);

    std::shared_ptr<IScoreDisplayController> _scoreDisplayController;
    // Kept as a function because the provider is asked for at the start, not at construction.
    Platform::DI::Func<IScoreProvider> _scoreProviderFunc;
    // Doubles as the started flag: null before the start and after Dispose.
    std::shared_ptr<IScoreProvider> _scoreProvider;
    // Both ids belong to the provider held above, and Dispose uses them only while that is set.
    Platform::Engine::SubscriptionId _changedSubscription = 0;
    Platform::Engine::SubscriptionId _lostSubscription = 0;
};

}  // namespace Kavu::Brask::Application::Scores
