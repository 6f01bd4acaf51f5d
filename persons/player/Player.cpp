/*
 * Presents the player as one object while the work is done by parts handed in from outside:
 * fighting, falling, running and the camera's transform are passed straight on to them. What the
 * player adds is the played gate, a completion source that PlayAsync or SaveGirlAsync opens and
 * the end of the scope cancels. AwaitNextItemPassedAsync waits at that gate, then asks the person
 * for the next item and books its score. SlowMotion and FinishSlowMotion form a pair that keeps
 * the sounds off while the animator runs slowed.
 */
#include "persons/player/Player.h"

#include <utility>

#include "animation/SlowMotionPercentage.h"
#include "gameplay/items/handling/NoAward.h"
#include "gameplay/positioning/HasDistanceAndDirection.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

namespace Async = Platform::Async;
using Application::Scores::IAward;
using Spawning::PathItems::Factories::Persons::PersonParameters;

namespace {

// Not a member: a member coroutine would keep the player alive while it waits for the gate, and the gate lives in
// the player, so a gate that never opens would hold both for ever. Without the player the gate's source goes,
// the wait is abandoned and this chain ends with it.
Async::Task<std::shared_ptr<IAward>> AwaitNextItemPassedAfterGateAsync(
    Async::Task<> playedGate, std::shared_ptr<PathItems::IPerson> person,
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc) {
    // An opened gate stays open, so later rounds pass straight through; a cancelled one ends the
    // chain here, before the person is asked for an item.
    co_await playedGate;
    auto award = co_await person->AwaitNextItemPassedAsync();
    // Read after the wait, as the person may have died while the item was being passed. The caller
    // then gets a NoAward in place of the real award, and the score is left as it was.
    if (!person->IsAlive()) {
        co_return std::make_shared<Handling::NoAward>();
    }
    scoreProviderFunc()->UpdateScore(award->Score());
    co_return award;
}

}  // namespace

// The person factory is only passed on to the base class and not kept here. The cancel callback
// captures a copy of the gate instead of this, so it does not reach into a player that has already
// gone.
Player::Player(const PersonParameters& parameters, PathItems::IPersonImplFactory& personImplFactory,
               std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> animatorStateProvider,
               std::shared_ptr<IFallPresenterImpl> fallPresenterImpl,
               std::shared_ptr<ICameraLookAtAndFollowTransformImpl> cameraLookAtAndFollowTransform,
               std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
               std::shared_ptr<ISceneObjectController> sceneObjectController,
               std::shared_ptr<Weapons::IWeaponController> weaponController,
               std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
               std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
               Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
               std::shared_ptr<IPlayerRunnerImpl> playerRunner,
               std::shared_ptr<IAnimationSoundController> animationSoundController,
               Platform::Async::CancellationToken scopeToken)
    : PathItems::PersonFacade(personImplFactory, parameters, Items::ItemKind::Player),
      _animator(std::move(animator)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _animatorStateProvider(std::move(animatorStateProvider)),
      _cameraLookAtAndFollowTransform(std::move(cameraLookAtAndFollowTransform)),
      _canFightImpl(std::move(canFightImpl)),
      _fallPresenterImpl(std::move(fallPresenterImpl)),
      _sceneObjectController(std::move(sceneObjectController)),
      _playerRunner(std::move(playerRunner)),
      _animationSoundController(std::move(animationSoundController)),
      _scoreProviderFunc(std::move(scoreProviderFunc)),
      _weaponController(std::move(weaponController)),
      _scopeToken(std::move(scopeToken)) {
    // A gate still shut when the scope ends (the street's player, never called in) ends cancelled, so that the loops
    // waiting at it stop with the scene rather than hold it, and the player that holds the gate, for good.
    _scopeToken.OnCancel([gate = _playedCompletionSource]() mutable { gate.TrySetCanceled(); });
}

bool Player::IsInState(State state) const {
    return _animatorStateProvider->CurrentState() == state;
}

bool Player::HasWeapon() const {
    return _weaponController->HasWeapon();
}

void Player::SaveGirlAsync() {
    // The object and its animator are switched on before the state provider is initialised and the
    // state is played. The gate opens last, so a waiting item loop does not go on with a character
    // that is only half set up. Unlike PlayAsync, no frame passes in between.
    _sceneObjectController->SetSceneObjectActive(true);
    _animator->SetEnabled(true);
    _animatorStateProvider->Initialize();
    _animator->Play(State::HospitalStreetSet);
    _playedCompletionSource.TrySetResult();
}

Async::Task<> Player::AwaitStandUpNearStartPointAsync() {
    return _animatorStateAwaiter->AwaitForStateStart(State::InitialSetRunLookBack);
}

bool Player::IsDetectableFor(const std::shared_ptr<PathItems::IPerson>& person) const {
    // The person is dereferenced at once, so callers must not pass null.
    return person->ItemKind() != Items::ItemKind::Girl && Person()->IsAlive() && person->IsAlive();
}

Items::ItemKind Player::ItemKind() const {
    return Items::ItemKind::Player;
}

std::int32_t Player::Score() const {
    // The qualified name calls the IAward version directly; a plain Score() would call this
    // override again without end.
    return IAward::Score();
}

Async::Task<std::shared_ptr<IAward>> Player::AwaitNextItemPassedAsync() {
    // The gate's task, the person and the score function are handed over as arguments, so the
    // coroutine needs nothing from this object once it has started.
    return AwaitNextItemPassedAfterGateAsync(_playedCompletionSource.GetTask(), Person(), _scoreProviderFunc);
}

Async::Task<> Player::GoToFightingAsync(float distanceToRestore) {
    return _canFightImpl->GoToFightingAsync(distanceToRestore);
}

Async::Task<> Player::GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) {
    return _canFightImpl->GoToFightingAsync(std::move(rival));
}

Async::Task<> Player::GoToFightingAsync() {
    return _canFightImpl->GoToFightingAsync();
}

Async::Task<> Player::FinishFightingAsync() {
    return _canFightImpl->FinishFightingAsync();
}

Timings::Pendulum::PendulumKind Player::IssueNext(const std::vector<Timings::Pendulum::Timings::Timing>& /*timings*/) {
    throw Platform::Engine::NotImplementedError();
}

Async::Task<> Player::FallAsync(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) {
    return _fallPresenterImpl->FallAsync(groundSubLevel, groundLevelChange);
}

std::shared_ptr<Platform::Engine::Transform> Player::CameraLookAtAndFollowTransform() const {
    return _cameraLookAtAndFollowTransform->CameraLookAtAndFollowTransform();
}

float Player::GetDistanceAtGap(float gap, bool behind) const {
    // A temporary is built from the direction and distance as they are now, so the result is a
    // snapshot that does not follow the player's further movement.
    return HasDistanceAndDirection(BackwardDirection(), Distance()).GetDistanceAtGap(gap, behind);
}

void Player::SlowMotion(std::int32_t percentage) {
    // Checked first: a refused call must leave the running sounds playing, not silence them for nothing.
    Core::Animations::ThrowIfSlowMotionPercentageOutOfRange(percentage);
    // The controller is told to stop while it is still enabled, and is then kept off until
    // FinishSlowMotion enables it again.
    _animationSoundController->Stop();
    _animationSoundController->SetEnabled(false);
    _animator->SlowMotion(percentage);
}

// Enables the sound controller again but makes no call to restart the sounds that SlowMotion
// stopped.
void Player::FinishSlowMotion() {
    _animationSoundController->SetEnabled(true);
    _animator->FinishSlowMotion();
}

Async::Task<> Player::PlayAsync() {
    // The animator is switched on in this call itself; the frame's wait applies to the gate alone.
    _animator->SetEnabled(true);
    return OpenGateNextFrameAsync();
}

Async::Task<> Player::OpenGateNextFrameAsync() {
    // If the scope ends during this frame the wait ends cancelled and the gate is not opened
    // below; the callback set up in the constructor cancels it instead. As a member coroutine this
    // holds the player, but for no longer than this wait.
    co_await Async::NextFrame(_scopeToken);
    _playedCompletionSource.TrySetResult();
}

Async::Task<> Player::RunAsync(bool lookBack) {
    return _playerRunner->RunAsync(lookBack);
}

Async::Task<> Player::RunAsync() {
    return _playerRunner->RunAsync();
}

void Player::Dispose() {}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
