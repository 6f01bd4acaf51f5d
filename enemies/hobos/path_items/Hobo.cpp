/*
 * Presents the hobo as one object and forwards each call to the part that does the work. Fighting
 * goes to canFightImpl, destruction and the scripted kills to hoboChaser, placing to the
 * positioner. The asynchronous methods return the part's task as it is, so they add no coroutine
 * of their own and complete exactly when the part does.
 */
#include "enemies/hobos/path_items/Hobo.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems {

namespace Async = Platform::Async;

// The pendulum kind is read from the parameters once, here, and kept by the hobo.
Hobo::Hobo(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
           IEnemyPathItemImplFactory& enemyPathItemImplFactory, HoboParts parts)
    : EnemyFacade(enemyPathItemImplFactory, parameters, Items::ItemKind::Hobo),
      _parts(std::move(parts)),
      _pendulumKind(parameters.PendulumKind()) {}

void Hobo::Destroy() {
    _parts.hoboChaser->Destroy();
}

// Goes to the same chaser as Destroy(), so the denial and the request meet in one object.
void Hobo::DenyDestroy() {
    _parts.hoboChaser->DenyDestroy();
}

// The provider is obtained through a function at each award, not held by the hobo.
void Hobo::ShowScoreAward() {
    _parts.scoreProviderFunc()->UpdateScore(_parts.awardImpl->Score());
}

Async::Task<> Hobo::GoToFightingAsync(float distance) {
    return _parts.canFightImpl->GoToFightingAsync(distance);
}

Async::Task<> Hobo::GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) {
    // Moves the pointer on, so the hobo keeps no hold on the rival.
    return _parts.canFightImpl->GoToFightingAsync(std::move(rival));
}

Async::Task<> Hobo::GoToFightingAsync() {
    return _parts.canFightImpl->GoToFightingAsync();
}

Async::Task<> Hobo::FinishFightingAsync() {
    return _parts.canFightImpl->FinishFightingAsync();
}

Gameplay::Timings::Pendulum::PendulumKind Hobo::IssueNext(const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) {
    return _parts.fightingPendulumKindProviderImpl->IssueNext(timings);
}

Async::Task<> Hobo::KillPlayerNearChasmAsync() {
    return _parts.hoboChaser->KillPlayerNearChasmAsync();
}

Async::Task<> Hobo::KillPlayerNearDownhillAsync() {
    return _parts.hoboChaser->KillPlayerNearDownhillAsync();
}

Async::Task<> Hobo::KillNearPropAsync() {
    return _parts.hoboChaser->KillNearPropAsync();
}

Async::Task<> Hobo::KillNearWallAsync() {
    return _parts.hoboChaser->KillNearWallAsync();
}

Async::Task<> Hobo::KillNearHoboAsync() {
    return _parts.hoboChaser->KillNearHoboAsync();
}

Async::Task<> Hobo::PositionAsync(float enemyDistance, std::int32_t groundLevel, Gameplay::Rotation rotation) {
    return _parts.positioner->PositionAsync(enemyDistance, groundLevel, rotation);
}

void Hobo::SlowMotion(std::int32_t percentage) {
    // The sound is stopped before the animator slows down, so it does not play on at normal speed
    // over slowed movement.
    _parts.animationSoundController->Stop();
    _parts.animator->SlowMotion(percentage);
}

// Restores the animator only; the sound stopped by SlowMotion() is not started again here.
void Hobo::FinishSlowMotion() {
    _parts.animator->FinishSlowMotion();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems
