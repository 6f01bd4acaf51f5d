/*
 * Makes giants and passes their calls on to the services that do the work. The factory holds one
 * set of parts and copies the pointers into each giant, so giants of one scope share the
 * presenters, the fighting and the bar kinds, while each keeps its own parameters. What isn't
 * overridden here is left to the enemy facade.
 */
#include "scenes/hospital_street/persons/giants/path_items/Giant.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Giants::PathItems {

namespace Async = Platform::Async;
using Gameplay::Items::ItemKind;

Giant::Giant(const EnemyParameters& parameters, GiantParts parts,
             Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory& enemyPathItemImplFactory)
    : EnemyFacade(enemyPathItemImplFactory, parameters, ItemKind::GiantBoss),
      _parameters(parameters),
      _parts(std::move(parts)) {}

// An empty pointer gives false. The kind alone isn't enough: for the player the answer is true
// while the giant lives and false once it is dead.
bool Giant::IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>& person) const {
    if (!person) {
        return false;
    }
    const auto kind = person->ItemKind();
    return (kind == ItemKind::Girl || kind == ItemKind::Player) && IsAlive();
}

Async::Task<> Giant::StartTurnAnimationAsync() {
    // This is no coroutine, so the turn is ordered at the call itself and the returned task covers
    // just the wait for its end.
    return _parts.animationPresenter->Turn(false)->Finished();
}

Async::Task<> Giant::PlayAsync() {
    return _parts.personPresenter->PlayAsync();
}

Async::Task<> Giant::GoToFightingAsync(float distance) {
    return _parts.canFightImpl->GoToFightingAsync(distance);
}

Async::Task<> Giant::GoToFightingAsync(std::shared_ptr<const Gameplay::IHasDistanceAndDirection> rival) {
    return _parts.canFightImpl->GoToFightingAsync(std::move(rival));
}

Async::Task<> Giant::GoToFightingAsync() {
    return _parts.canFightImpl->GoToFightingAsync();
}

Async::Task<> Giant::FinishFightingAsync() {
    return _parts.canFightImpl->FinishFightingAsync();
}

Gameplay::Timings::Pendulum::PendulumKind Giant::IssueNext(
    const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) {
    return _parts.fightingPendulumKindProviderImpl->IssueNext(timings);
}

Async::Task<> Giant::ReUseAsync(EnemyParameters parameters) {
    // The copy must come before the move in the next line, which may leave the argument empty.
    // PendulumKind reads this field, so without the copy a reused giant would still report the bar
    // of its former parameters.
    _parameters = parameters;
    return EnemyFacade::ReUseAsync(std::move(parameters));
}

GiantBossFactory::GiantBossFactory(
    std::shared_ptr<Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory> enemyPathItemImplFactory,
    std::shared_ptr<ItemSetter> instanceSetter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Gameplay::Items::Persons::Fightings::ICanFightImpl> canFightImpl,
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
        fightingPendulumKindProviderImpl,
    std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> personPresenter)
    : _enemyPathItemImplFactory(std::move(enemyPathItemImplFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _parts{std::move(animationPresenter), std::move(canFightImpl), std::move(fightingPendulumKindProviderImpl),
             std::move(personPresenter)} {}

std::shared_ptr<Gameplay::Spawning::PathItems::IItem<EnemyParameters>> GiantBossFactory::Create(
    EnemyParameters parameters) {
    // The parts are copied, not moved, because the factory needs them again for the next giant.
    auto giant = std::make_shared<Giant>(parameters, _parts, *_enemyPathItemImplFactory);
    // Published before it is returned, so the giant is already the scope's item when the caller
    // gets it.
    _instanceSetter->Set(giant);
    return giant;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::PathItems
