/*
 * Drives the player's running animator states: starting one begins its sound and turns floor
 * following on, and finishing it undoes both. The base start calls PlayStartSound and then enables
 * the follower, so a variant can change just the sound or replace the whole start. Variants that
 * leave an encounter also launch a presenter task and return without waiting for it. Whatever a
 * variant does at the start, the finish is the base's, and the two shared controllers it uses are
 * held by the base class.
 */
#include "persons/player/animations/handlers/RunPlayerAnimatorStateHandlers.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers {

using State = RunPlayerAnimatorStateHandler::State;

RunPlayerAnimatorStateHandler::RunPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController)
    : _groundLevelFollower(std::move(groundLevelFollower)),
      _playerAnimationSoundController(std::move(playerAnimationSoundController)) {}

// The return type is read before the class scope opens, so it relies on the file-level State
// alias. No state appears in two of this file's lists; keep it so when moving one, since the list
// decides which start behaviour the state gets.
std::vector<State> RunPlayerAnimatorStateHandler::Keys() const {
    return {State::RunSetRun,       State::WallSet,  State::ChasmSet,      State::ElectricFenceSet,
            State::DownhillSet,     State::RivalSet, State::HydrantSetRun, State::DownhillSetStumble,
            State::FailRivalSetFail};
}

// PlayStartSound is virtual, so a variant that inherits this start gets its own sound and still
// has the floor followed. A variant that overrides this method must enable the follower itself or
// call this version.
void RunPlayerAnimatorStateHandler::HandleStateStarted() {
    PlayStartSound();
    _groundLevelFollower->SetEnabled(true);
}

// Runs for variants whose start played no sound or left the follower alone too, so Stop may come
// without a matching Run, and following is off after any of these states ends.
void RunPlayerAnimatorStateHandler::HandleStateFinished() {
    _playerAnimationSoundController->Stop();
    _groundLevelFollower->SetEnabled(false);
}

void RunPlayerAnimatorStateHandler::PlayStartSound() {
    _playerAnimationSoundController->Run();
}

// The first two arguments are moved into the base, which is built first. After that the parameters
// are empty, so code in this class must use the inherited members instead.
FastRunPlayerAnimatorStateHandler::FastRunPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
    std::shared_ptr<Effects::IPlayerEffectController> playerEffectController)
    : RunPlayerAnimatorStateHandler(std::move(groundLevelFollower), std::move(playerAnimationSoundController)),
      _playerEffectController(std::move(playerEffectController)) {}

std::vector<State> FastRunPlayerAnimatorStateHandler::Keys() const {
    return {State::PropSetFastRun,          State::BrokenElectricFenceSetFastRun,
            State::FightSetFastRunToAttack, State::RivalSetFastRun,
            State::WallSetFastRun,          State::DownhillSetFastRun,
            State::ChasmSetFastRunToJump,   State::ElectricFenceSetFastRunToJump,
            State::HydrantSetFastRun,       State::RoadSignSetFastRun};
}

// Replaces the base sound instead of adding to it: Run is not called here. The effect is requested
// before the sound, and both come before the follower is enabled. The shared finish stops the
// sound but does not touch the effect.
void FastRunPlayerAnimatorStateHandler::PlayStartSound() {
    _playerEffectController->PlayEffect();
    _playerAnimationSoundController->FastRun();
}

// The start is inherited and only its sound is emptied, so floor following is still switched on
// here.
std::vector<State> RunLookBackPlayerAnimatorStateHandler::Keys() const {
    return {State::RunSetRunLookBack, State::InitialSetRunLookBack};
}

GoToRunSetPlayerAnimatorStateHandler::GoToRunSetPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter)
    : RunPlayerAnimatorStateHandler(std::move(groundLevelFollower), std::move(playerAnimationSoundController)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)) {}

std::vector<State> GoToRunSetPlayerAnimatorStateHandler::Keys() const {
    return {State::WallSetGoToRunSet,         State::ElectricFenceSetGoToRunSet, State::InitialSetGoToRunSet,
            State::StartPointSetGoToRunSet,   State::HydrantSetGoToRunSet,       State::DeadEndSetGoToRunSet,
            State::ScorpionBossSetGoToRunSet, State::RoadSignSetGoRunSet,        State::AttackDogRivalSetGoToRunSet};
}

// The run goes on in the update loop after the state callback has returned.
void GoToRunSetPlayerAnimatorStateHandler::HandleStateStarted() {
    // The qualified name matters: an unqualified call would recurse into this override. It brings
    // in the run sound and floor following before the presenter is asked to run.
    RunPlayerAnimatorStateHandler::HandleStateStarted();
    // The callback returns void and cannot await, so Forget lets the task go on by itself. Nothing
    // here learns when it ends.
    _playerGameplayModePresenter->RunAsync(false).Forget();
}

GoToRunSetLookBackPlayerAnimatorStateHandler::GoToRunSetLookBackPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter)
    : RunPlayerAnimatorStateHandler(std::move(groundLevelFollower), std::move(playerAnimationSoundController)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)) {}

std::vector<State> GoToRunSetLookBackPlayerAnimatorStateHandler::Keys() const {
    return {State::ChasmSetGoToRunSet, State::BrokenElectricFenceSetGoToRunSet, State::DodgeRivalSetGoToRunSet};
}

// Leaves out the base start on purpose of staying silent: calling it would play the run sound and
// enable the follower. The argument is true here and false in the plain way out. The inherited
// finish still disables the follower, even if it was on when this state began.
void GoToRunSetLookBackPlayerAnimatorStateHandler::HandleStateStarted() {
    _playerGameplayModePresenter->RunAsync(true).Forget();
}

HospitalStreetGoToRunSetPlayerAnimatorStateHandler::HospitalStreetGoToRunSetPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
    std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter)
    : RunPlayerAnimatorStateHandler(std::move(groundLevelFollower), std::move(playerAnimationSoundController)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _playerCameraPresenter(std::move(playerCameraPresenter)) {}

std::vector<State> HospitalStreetGoToRunSetPlayerAnimatorStateHandler::Keys() const {
    return {State::HospitalStreetSetGoToRunSet};
}

// Enables the follower directly, because calling the base start would also play the run sound.
void HospitalStreetGoToRunSetPlayerAnimatorStateHandler::HandleStateStarted() {
    _groundLevelFollower->SetEnabled(true);
    RunAndWatchEnemyAsync().Forget();
}

Platform::Async::Task<> HospitalStreetGoToRunSetPlayerAnimatorStateHandler::RunAndWatchEnemyAsync() {
    // The camera changes only after the presenter's task completes; swapping these lines would
    // turn the camera before the run is handed over. The coroutine reaches both presenters through
    // this handler, so the handler must outlive the wait.
    co_await _playerGameplayModePresenter->RunAsync();
    _playerCameraPresenter->SetEnemyCamera();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers
