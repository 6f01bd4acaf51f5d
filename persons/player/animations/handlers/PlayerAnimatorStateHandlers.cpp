/*
 * Assigns the player's animator states to handlers and adds work for those that need more than
 * their base class does. Keys names the states a handler answers for, and the started,
 * animation-finished and finished hooks do the work at those moments. Handlers with only Keys here
 * get their behaviour from the base class and the constants in the header.
 */
#include "persons/player/animations/handlers/PlayerAnimatorStateHandlers.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers {

using State = Generated::Enums::Animators::States::PlayerAnimatorState;

std::vector<State> TurnRootMotionPlayerAnimatorStateHandler::Keys() const {
    return {State::FailWallSetTurnInStandUp, State::StartPointSetTurn, State::DeadEndSetTurnInRun,
            State::PropSetTurnInStandUp};
}

std::vector<State> FallPlayerAnimatorStateHandler::Keys() const {
    // DownhillSetHitReact is listed with the falls, so a hit on the way down is treated as part of
    // the fall.
    return {State::ChasmSetFall,        State::DownhillSetFall,      State::DownhillSetFallDown,
            State::DownhillSetHitReact, State::ElectricFenceSetFall, State::FailChasmSetFall};
}

std::vector<State> DieChasmPlayerAnimatorStateHandler::Keys() const {
    return {State::DieChasmSetDie};
}

ClimbWallSetPlayerAnimatorStateHandler::ClimbWallSetPlayerAnimatorStateHandler(
    std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower)
    : _groundLevelProvider(std::move(groundLevelProvider)), _groundLevelFollower(std::move(groundLevelFollower)) {}

std::vector<State> ClimbWallSetPlayerAnimatorStateHandler::Keys() const {
    return {State::WallSetClimb};
}

void ClimbWallSetPlayerAnimatorStateHandler::HandleStateStarted() {
    _groundLevelFollower->SetEnabled(false);
}

void ClimbWallSetPlayerAnimatorStateHandler::HandleStateFinished() {
    // Raised at the finish, since a level counted at the start would apply while the player is
    // still on the wall.
    _groundLevelProvider->IncreaseGroundLevel();
}

DieDieFightSetPlayerAnimatorStateHandler::DieDieFightSetPlayerAnimatorStateHandler(
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter)
    : _playerGameplayModePresenter(std::move(playerGameplayModePresenter)) {}

std::vector<State> DieDieFightSetPlayerAnimatorStateHandler::Keys() const {
    return {State::DieFightSetDie};
}

void DieDieFightSetPlayerAnimatorStateHandler::HandleStateStarted() {
    // The hook returns nothing and cannot await, so the effect runs as a forgotten task and does
    // not hold up the state.
    ShowDeathEffectAsync().Forget();
}

Platform::Async::Task<> DieDieFightSetPlayerAnimatorStateHandler::ShowDeathEffectAsync() {
    co_await _playerGameplayModePresenter->ShowDeathEffectAsync();
}

ClimbHitReactChasmSetPlayerAnimatorStateHandler::ClimbHitReactChasmSetPlayerAnimatorStateHandler(
    std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
    std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher)
    : _playerCameraPresenter(std::move(playerCameraPresenter)), _rootMotionSwitcher(std::move(rootMotionSwitcher)) {}

std::vector<State> ClimbHitReactChasmSetPlayerAnimatorStateHandler::Keys() const {
    return {State::ChasmSetClimbToFall};
}

void ClimbHitReactChasmSetPlayerAnimatorStateHandler::HandleStateStarted() {
    _playerCameraPresenter->SetChasmCamera();
}

void ClimbHitReactChasmSetPlayerAnimatorStateHandler::HandleStateAnimationFinished() {
    // Tied to the end of the animation and not to HandleStateFinished, the hook the wall climb
    // uses.
    _rootMotionSwitcher->EnableRootMotion(false, 0.0f);
}

std::vector<State> WallHitReactDieChasmSetPlayerAnimatorStateHandler::Keys() const {
    // The header's velocity of -1.5 applies from this state's start: held for two seconds, it
    // moves the player three path units back.
    return {State::DieChasmSetWallHitReact};
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers
