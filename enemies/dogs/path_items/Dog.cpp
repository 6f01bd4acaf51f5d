/*
 * Makes dogs and passes their score on. The factory gives each dog the same score function and
 * award, and names it the current instance before handing it over. A dog used again takes new
 * parameters both for itself and for its enemy core.
 */
#include "enemies/dogs/path_items/Dog.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::PathItems {

Dog::Dog(const EnemyParameters& parameters, IEnemyPathItemImplFactory& enemyPathItemImplFactory,
         Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
         std::shared_ptr<Application::Scores::IAwardImpl> awardImpl)
    : EnemyFacade(enemyPathItemImplFactory, parameters, Items::ItemKind::Dog),
      _parameters(parameters),
      _scoreProviderFunc(std::move(scoreProviderFunc)),
      _awardImpl(std::move(awardImpl)) {}

void Dog::ShowScoreAward() {
    // The provider is asked for at the moment of payment, not when the dog is made.
    _scoreProviderFunc()->UpdateScore(_awardImpl->Score());
}

Platform::Async::Task<> Dog::ReUseAsync(EnemyParameters parameters) {
    // Copied before the next line moves the argument away; without it PendulumKind would answer
    // for the previous use. This is no coroutine, so the copy is fresh as soon as the call is
    // made, before the task is awaited.
    _parameters = parameters;
    return EnemyFacade::ReUseAsync(std::move(parameters));
}

DogFactory::DogFactory(
    std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
    std::shared_ptr<Application::Scores::IAwardImpl> awardImpl)
    : _enemyPathItemImplFactory(std::move(enemyPathItemImplFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _scoreProviderFunc(std::move(scoreProviderFunc)),
      _awardImpl(std::move(awardImpl)) {}

std::shared_ptr<Spawning::PathItems::IItem<EnemyParameters>> DogFactory::Create(EnemyParameters parameters) {
    auto dog = std::make_shared<Dog>(parameters, *_enemyPathItemImplFactory, _scoreProviderFunc, _awardImpl);
    _instanceSetter->Set(dog);
    return dog;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::PathItems
