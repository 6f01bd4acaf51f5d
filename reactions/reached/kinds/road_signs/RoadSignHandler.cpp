/*
 * Runs the road sign encounter from tap to strike. HandleAsync waits for the timing of the tap and
 * goes on to TearDownAsync only for Perfect. The tear-down then plays a run, waits for the gap to
 * close, releases a chaser if there is one, and strikes. TakeWhenHidden has to subscribe before
 * the strike, because the sign's hidden event is what hands the weapon over, possibly after
 * HandleAsync has completed.
 */
#include "reactions/reached/kinds/road_signs/RoadSignHandler.h"

#include <utility>

#include "core/utils/types/CheckedCast.h"
#include "platform/engine/Event.h"
#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::RoadSigns {

namespace Async = Platform::Async;
using Timings::Pendulum::Timings::Timing;

RoadSignHandler::RoadSignHandler(
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> chaserProvider,
    std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
    std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
    std::shared_ptr<IVelocityProvider> velocityProvider, std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _userInputHandler(std::move(userInputHandler)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _velocityProvider(std::move(velocityProvider)),
      _gapAwaiter(std::move(gapAwaiter)),
      _gameplayModePresenter(std::move(gameplayModePresenter)),
      _animatorRouter(std::move(animatorRouter)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> RoadSignHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto roadSign = Core::Utils::Types::CheckedCast<RoadSign>(nextItem);
    // The sign gets its input handler before the wait for the tap begins, so input is wired up by
    // the time an answer is expected.
    roadSign->RegisterUserInputHandler(_userInputHandler);
    const auto tap = _userInputAwaiter->AwaitUserInputAsync(roadSign->PendulumKind(), roadSign);
    const auto timing = co_await tap;
    // For any other timing the task simply completes, with the camera and animator state left as
    // they were.
    if (timing == Timing::Perfect) {
        const auto tearDown = TearDownAsync(roadSign);
        co_await tearDown;
    }
}

Async::Task<> RoadSignHandler::TearDownAsync(std::shared_ptr<RoadSign> roadSign) {
    // The flag is the inverse of the direction: running backward passes false, running forward
    // passes true.
    _cameraPresenter->SetRunCamera(!_velocityProvider->BackwardDirection());
    _animatorRouter->SetCurrentState(PlayerState::RoadSignSet);
    // The run has to finish before the gap wait starts; the strike further down is awaited only
    // until it starts.
    const auto fastRun = _animationPresenter->Run(false)->Finished();
    co_await fastRun;
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 0.5F, roadSign, _scopeCancellation);
    co_await near;
    // Looked up after the run and the gap wait, so it reflects who is chasing now and not at the
    // time of the tap. The slot may be empty, hence the IsIssued check before Chaser() is used.
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        // Not awaited, so the strike does not wait for the chaser to get into place.
        chaser.Chaser()->ChaseBehindAsync().Forget();
    }
    // Subscribing after the strike had started could miss a sign that hides at once.
    TakeWhenHidden(*roadSign);
    const auto strike = _attackAnimationPresenter->Attack(true)->Started();
    co_await strike;
}

// One-shot: the listener leaves while the event is being raised, which the event allows. The weapon is not taken
// once the player's scope has gone.
void RoadSignHandler::TakeWhenHidden(const RoadSign& roadSign) {
    const auto presenter = roadSign.RoadSignPresenter();
    const auto hidden = presenter->RoadSignHidden();
    // The callback needs an id that exists only once Subscribe has returned. Sharing one integer
    // solves this: it starts at 0, the assignment below overwrites it, and the callback reads the
    // new value; an id captured by value would stay 0. The other captures are copies too, so the
    // callback does not depend on the handler still being alive.
    auto id = std::make_shared<Platform::Engine::SubscriptionId>(0);
    *id = hidden.Subscribe([hidden, id, modes = _gameplayModePresenter, scopeCancellation = _scopeCancellation] {
        // Comes ahead of the scope check, so the listener is dropped even when the weapon is not
        // taken.
        hidden.Unsubscribe(*id);
        if (!scopeCancellation.IsCancellationRequested()) {
            modes->TakeRoadSignAsync().Forget();
        }
    });
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::RoadSigns
