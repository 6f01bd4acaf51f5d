/*
 * Gives callers one boss object over several collaborators: most calls pass straight on to the
 * chaser, the presenter, the fighting part or the enemy implementation, and the task they return
 * comes back unchanged. The class adds no state beyond those parts, so what it reports, such as
 * its charge, is theirs. Three places do more: construction places the boss, a fight against a
 * rival picks the animator variant first, and the item loop waits for the person presenter before
 * the enemy's own pass.
 */
#include "enemies/bosses/scorpion/path_items/Scorpion.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

namespace Async = Platform::Async;
using Generated::Animators::Clips::ScorpionBossAnimatorOverride;

Scorpion::Scorpion(const Parameters& parameters, ScorpionParts parts,
                   IEnemyPathItemImplFactory& enemyPathItemImplFactory,
                   ITopOfBuildingPositioner& topOfBuildingPositioner)
    : EnemyFacade(enemyPathItemImplFactory, parameters, Items::ItemKind::ScorpionBoss), _parts(std::move(parts)) {
    // The positioner is needed only during construction and is not kept, so reusing the boss
    // through the methods below does not place it again from here.
    topOfBuildingPositioner.Position(parameters.Position());
}

void Scorpion::Destroy() {
    _parts.chaser->Destroy();
}

void Scorpion::DenyDestroy() {
    _parts.chaser->DenyDestroy();
}

Async::Task<> Scorpion::ChaseBehindAsync() {
    return _parts.chaser->ChaseBehindAsync();
}

Async::Task<> Scorpion::FightAsync() {
    return _parts.chaser->FightAsync();
}

Async::Task<> Scorpion::InteractWithHydrantAsync() {
    return _parts.chaser->InteractWithHydrantAsync();
}

bool Scorpion::IsElectric() const {
    return _parts.scorpionBossPresenter->IsElectric();
}

bool Scorpion::IsOnTopOfBuilding() const {
    return _parts.scorpionBossPresenter->IsOnTopOfBuilding();
}

Async::Task<> Scorpion::RageAsync() {
    return _parts.scorpionBossPresenter->RageAsync();
}

Async::Task<> Scorpion::ShowEffectAsync() {
    return _parts.scorpionBossPresenter->ShowEffectAsync();
}

void Scorpion::ShowElectricSurface(bool enabled) {
    _parts.scorpionBossPresenter->ShowElectricSurface(enabled);
}

Async::Task<> Scorpion::TurnOffElectricAsync() {
    return _parts.scorpionBossPresenter->TurnOffElectricAsync();
}

Async::Task<> Scorpion::GoToFightingAsync(float distance) {
    return _parts.canFightImpl->GoToFightingAsync(distance);
}

Async::Task<> Scorpion::GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) {
    // Asked even when the charge will decide the variant, so a player must be available whenever a
    // fight against a rival starts.
    const bool hasWeapon = _parts.playerFunc()->HasWeapon();
    const bool isElectric = _parts.scorpionBossPresenter->IsElectric();
    // The charge is tested first: a charged boss facing an armed player gets Electric, and the
    // same pair after the charge is off gets Bo.
    const auto variant = isElectric  ? ScorpionBossAnimatorOverride::Electric
                         : hasWeapon ? ScorpionBossAnimatorOverride::Bo
                                     : ScorpionBossAnimatorOverride::NoBo;
    // Set before the fight starts, so the fight begins with the right variant. The other two
    // overloads leave the controller as it is.
    _parts.animatorControllerProvider->SetAnimatorController(variant);
    return _parts.canFightImpl->GoToFightingAsync(std::move(rival));
}

Async::Task<> Scorpion::GoToFightingAsync() {
    return _parts.canFightImpl->GoToFightingAsync();
}

Async::Task<> Scorpion::FinishFightingAsync() {
    return _parts.canFightImpl->FinishFightingAsync();
}

Gameplay::Timings::Pendulum::PendulumKind Scorpion::IssueNext(
    const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) {
    return _parts.fightingPendulumKindProviderImpl->IssueNext(timings);
}

Async::Task<std::shared_ptr<Application::Scores::IAward>> Scorpion::AwaitNextItemPassedAsync() {
    return PlayThenPassAsync();
}

// The enemy is asked for its next item only after the play has completed. The coroutine reads its
// members again after that wait, so the boss has to stay alive until the task ends.
Async::Task<std::shared_ptr<Application::Scores::IAward>> Scorpion::PlayThenPassAsync() {
    auto played = _parts.personPresenter->PlayAsync();
    co_await played;
    auto passed = Enemy()->AwaitNextItemPassedAsync();
    co_return co_await passed;
}

Async::Task<> Scorpion::ReUseAsync(Spawning::PathItems::Factories::Persons::PersonParameters parameters) {
    return Enemy()->ReUseAsync(std::move(parameters));
}

Async::Task<> Scorpion::ReUseAsync(Parameters parameters) {
    return Enemy()->ReUseAsync(std::move(parameters));
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
