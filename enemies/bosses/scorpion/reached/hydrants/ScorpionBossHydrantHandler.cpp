/*
 * Runs two strands when the boss meets a hydrant: a hit reaction that the caller waits for, and a
 * discharge followed by a sound that nobody waits for. The item passed in is not used.
 */
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantHandler.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants {

namespace Async = Platform::Async;

ScorpionBossHydrantHandler::ScorpionBossHydrantHandler(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter, std::shared_ptr<Atmosphere> atmosphere)
    : _animationPresenter(std::move(animationPresenter)),
      _scorpionBossPresenter(std::move(scorpionBossPresenter)),
      _atmosphere(std::move(atmosphere)) {}

Async::Task<> ScorpionBossHydrantHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>>) {
    const auto hitReact = _animationPresenter->HitReact(Hits::HitPlace::Undefined, true);
    // Not awaited: if the reaction took 600 ms and the discharge 1000 ms, handling would end 400
    // ms before the sound starts.
    TurnOffElectricThenRageAsync().Forget();
    auto finished = hitReact->Finished();
    co_await finished;
}

Async::Task<> ScorpionBossHydrantHandler::TurnOffElectricThenRageAsync() {
    auto turnedOff = _scorpionBossPresenter->TurnOffElectricAsync();
    co_await turnedOff;
    // Comes after the wait, so the sound never starts during the discharge.
    _atmosphere->PlayAsync(Audio::AtmosphereSoundKind::ScorpionRageLong, false).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants
