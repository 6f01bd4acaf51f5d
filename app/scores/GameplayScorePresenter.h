/*
 * Declares a presenter that the container starts and disposes, and that follows the score
 * provider's events in between. The provider comes as a function and is fetched at the start
 * rather than at construction. The two subscription ids are kept so that Dispose can undo the
 * subscriptions on that same provider.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/scores/IScoreDisplayController.h"
#include "app/scores/IScoreProvider.h"
#include "app/scores/ScoreChange.h"
#include "gameplay/scene/IPopupController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Scores {

// The score of a gameplay scene: shown 4 s after the start, every gain with its "+{0}" popup first.
class GameplayScorePresenter : public virtual Platform::DI::IAsyncStartEntry,
                               public virtual Platform::DI::IDisposable,
                               public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<IScoreDisplayController>, Platform::DI::Func<IScoreProvider>,
                                      std::shared_ptr<Gameplay::IPopupController>>;

    static constexpr std::int64_t ShowScoreDelayMs = 4000;

    GameplayScorePresenter(std::shared_ptr<IScoreDisplayController> scoreDisplayController,
                           Platform::DI::Func<IScoreProvider> scoreProviderFunc,
                           std::shared_ptr<Gameplay::IPopupController> popupController);

    // Returns a completed task without waiting for the first display; the token is used only by
    // the delay before it.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    void OnScoreChanged(const ScoreChange& change);
    void OnLost(std::int32_t score);
    Platform::Async::Task<> ShowScoreLaterAsync(Platform::Async::CancellationToken token);
    // Takes the change by value: the coroutine may be suspended on the popup after the event's
    // reference has gone.
    Platform::Async::Task<> ShowChangeAsync(ScoreChange change);

    std::shared_ptr<IScoreDisplayController> _scoreDisplayController;
    Platform::DI::Func<IScoreProvider> _scoreProviderFunc;
    std::shared_ptr<Gameplay::IPopupController> _popupController;
    // Null before the start and after Dispose; the delayed display checks it before it reads the
    // score.
    std::shared_ptr<IScoreProvider> _scoreProvider;
    // Both ids have a meaning only while _scoreProvider is set; 0 is just the starting value.
    Platform::Engine::SubscriptionId _changedSubscription = 0;
    Platform::Engine::SubscriptionId _lostSubscription = 0;
};

}  // namespace Kavu::Brask::Application::Scores
