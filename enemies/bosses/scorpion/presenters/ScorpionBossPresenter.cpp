/*
 * Drives the boss's animations and its electric surface, and owns the flag that says whether it is
 * charged. The flag starts true and nothing here sets it back once it is cleared. The waiting
 * methods end either with an animation or after a fixed delay, and they use the members again only
 * where charge and surface are switched off.
 */
#include "enemies/bosses/scorpion/presenters/ScorpionBossPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters {

namespace Async = Platform::Async;

ScorpionBossPresenter::ScorpionBossPresenter(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<SurfaceEffect> electricSurfaceEffectController,
    std::shared_ptr<IGroundLevelProvider> groundLevelProvider, Async::CancellationToken scopeToken)
    : _animationPresenter(std::move(animationPresenter)),
      _electricSurfaceEffectController(std::move(electricSurfaceEffectController)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _scopeToken(std::move(scopeToken)) {}

bool ScorpionBossPresenter::IsOnTopOfBuilding() const {
    return _groundLevelProvider->AppliedGroundSubLevel() == GroundSubLevel::TopOfBuilding;
}

Async::Task<> ScorpionBossPresenter::RageAsync() {
    const auto rage = _animationPresenter->Kill(false);
    auto finished = rage->Finished();
    co_await finished;
}

Async::Task<> ScorpionBossPresenter::ShowEffectAsync() {
    _electricSurfaceEffectController->ShowEffect();
    // The task lasts a fixed 1000 ms bound to the scope's token; it does not ask the effect
    // whether it has ended.
    auto delay = Async::Delay(EffectMilliseconds, _scopeToken);
    co_await delay;
}

void ScorpionBossPresenter::ShowElectricSurface(bool enabled) {
    _electricSurfaceEffectController->SetEnabled(enabled);
}

// Surface and flag change only after the flash: 400 ms in, IsElectric still returns true, and
// after the full 1000 ms both are off.
Async::Task<> ScorpionBossPresenter::TurnOffElectricAsync() {
    auto effect = ShowEffectAsync();
    co_await effect;
    _electricSurfaceEffectController->SetEnabled(false);
    _isElectric = false;
}

Async::Task<> ScorpionBossPresenter::InteractAsync() {
    const auto hitReact = _animationPresenter->HitReact(Hits::HitPlace::Legs, true);
    auto finished = hitReact->Finished();
    co_await finished;
}

// Nothing to prepare, so it is complete at once and ignores the token.
Async::Task<> ScorpionBossPresenter::StartAsync(Async::CancellationToken) {
    return Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters
