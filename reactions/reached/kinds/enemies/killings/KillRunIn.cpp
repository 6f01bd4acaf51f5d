/*
 * Plays the approach to a finishing kill as one strictly sequential coroutine: back off, wait for
 * room, run in, wait for reach. Each step is awaited before the next animation is asked for, so
 * the caller resumes only with the enemy back within reach.
 */
#include "reactions/reached/kinds/enemies/killings/KillRunIn.h"

#include <cstdint>
#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

namespace Async = Platform::Async;
using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;

namespace {
// The gap is sampled rather than watched, so the run-in may start about one interval after the
// room has opened.
constexpr std::int64_t KillGapPollMs = 10;
}  // namespace

Async::Task<> StepBackAndRunInAsync(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<IHasDistance> enemy, Async::CancellationToken scopeCancellation) {
    const auto stepBack = animationPresenter->Backward()->Started();
    co_await stepBack;
    const auto steppedBack =
        animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::BackwardFightSetBackward, scopeCancellation);
    co_await steppedBack;
    // One gap object serves both the poll and the final wait, so leaving and re-entering are
    // judged by the same reach.
    const auto killGap = attackGapAwaiterFactory->Create(PlayerState::KillFightSetRun1);
    // The run-in needs room: it starts only once the step back has put the enemy out of the kill's reach.
    while (killGap->IsGapMatch(*enemy)) {
        // The gap is tested before the first delay, so an enemy already out of reach costs no
        // wait.
        const auto poll = Async::Delay(KillGapPollMs, scopeCancellation);
        co_await poll;
    }
    const auto runIn = animationPresenter->Kill(false)->Started();
    co_await runIn;
    const auto inReach = killGap->AwaitGapAsync(std::move(enemy));
    co_await inReach;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
