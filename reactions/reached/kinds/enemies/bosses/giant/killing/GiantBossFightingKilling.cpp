/*
 * Plays out the killing after the fight with the giant as one awaited sequence: run-in, strike,
 * disarming, praying and the girl's approach. Only the run camera's switch is left to go on by
 * itself. KillEnemyAsync owns the order and the cameras, while PrayForTheGirlAsync covers the
 * meeting with the girl. An exception in an awaited step skips the ones after it, so without a
 * girl the distant camera is not set.
 */
#include "reactions/reached/kinds/enemies/bosses/giant/killing/GiantBossFightingKilling.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/di/Impl.h"
#include "reactions/reached/kinds/enemies/killings/KillRunIn.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers {
// The girl's chaser, named in the error of a kill that finds no girl to come.
class GirlChaserImpl;
}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant::Killing {

namespace Async = Platform::Async;

GiantBossFightingKilling::GiantBossFightingKilling(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<Core::Animations::IKavuAnimator<PlayerState>> playerAnimator,
    std::shared_ptr<Weapons::ISawController> sawController, std::shared_ptr<GirlChaserProvider> girlProvider,
    std::shared_ptr<Cameras::IGameplayCameraPresenter> gameplayCameraPresenter,
    Async::CancellationToken scopeCancellation)
    : _animationPresenter(std::move(animationPresenter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _canAttackImpl(std::move(canAttackImpl)),
      _playerAnimator(std::move(playerAnimator)),
      _sawController(std::move(sawController)),
      _girlProvider(std::move(girlProvider)),
      _gameplayCameraPresenter(std::move(gameplayCameraPresenter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> GiantBossFightingKilling::KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                                       std::shared_ptr<Application::Scores::ICanShowScore>) {
    const auto runIn = Killings::StepBackAndRunInAsync(_animationPresenter, _animatorStateAwaiter,
                                                       _attackGapAwaiterFactory, std::move(enemy), _scopeCancellation);
    co_await runIn;
    const auto strike = _canAttackImpl->Attack();
    // Finished is awaited rather than Hit, so the saw stays in hand for the whole swing and goes
    // only afterwards.
    const auto finished = strike.Finished();
    co_await finished;
    _sawController->Disarm();
    // Not awaited, so the praying begins without waiting for the camera to settle.
    _gameplayCameraPresenter->SetRunCameraAsync().Forget();
    const auto pray = PrayForTheGirlAsync();
    co_await pray;
    _gameplayCameraPresenter->SetRunDistantCamera();
}

Async::Task<> GiantBossFightingKilling::PrayForTheGirlAsync() {
    // Waits only for the state to start, not to end, so the girl sets off while the player is
    // praying.
    const auto praying =
        _playerAnimator->CrossFade(Generated::Enums::Animators::States::PlayerAnimatorState::FinalSetIdleToPray, false)
            ->Started();
    co_await praying;
    // The provider is asked at this moment, and its answer must pass IsIssued before Chaser is
    // used.
    const auto girl = _girlProvider->Get(0);
    if (!girl.IsIssued()) {
        throw Core::Utils::Logs::KavuException("Chaser is not issued")
            .SetData("chaser",
                     Platform::DI::Impl::Declared<HospitalStreet::Persons::Girls::Chasers::GirlChaserImpl>().Name());
    }
    // KillEnemyAsync sets the distant camera only once this approach is done.
    const auto comes = girl.Chaser()->ComeToPlayerAsync();
    co_await comes;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant::Killing
