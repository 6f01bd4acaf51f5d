/*
 * Builds a hobo for each Create call from two sources: the spawn parameters of that call and one
 * bundle of shared parts fixed when the factory is constructed. The new hobo goes to the instance
 * setter first and to the caller second, so both hold the same object.
 */
#include "enemies/hobos/path_items/HoboFactory.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems {

// The parts are filled by designated initializers, which C++ requires in the order HoboParts
// declares its fields; a field moved in the struct has to move here as well.
HoboFactory::HoboFactory(
    std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
    std::shared_ptr<Deactivation::Activators::Positioning::IPositioner> positioner,
    std::shared_ptr<Chasers::IHoboChaserImpl> hoboChaser, std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
    std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl> fightingPendulumKindProviderImpl,
    std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
    std::shared_ptr<IAnimationSoundController> animationSoundController)
    : _enemyPathItemImplFactory(std::move(enemyPathItemImplFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _parts{.positioner = std::move(positioner),
             .hoboChaser = std::move(hoboChaser),
             .canFightImpl = std::move(canFightImpl),
             .animator = std::move(animator),
             .fightingPendulumKindProviderImpl = std::move(fightingPendulumKindProviderImpl),
             .awardImpl = std::move(awardImpl),
             .scoreProviderFunc = std::move(scoreProviderFunc),
             .animationSoundController = std::move(animationSoundController)} {}

std::shared_ptr<Spawning::PathItems::IItem<HoboFactory::Parameters>> HoboFactory::Create(Parameters parameters) {
    // The constructor takes HoboParts by value, so the hobo gets its own copy of the pointers and
    // _parts stays whole for a further call. The enemy factory is dereferenced here and must not
    // be null.
    auto hobo = std::make_shared<Hobo>(parameters, *_enemyPathItemImplFactory, _parts);
    // Set before the return, so the hobo is already published when the caller receives it.
    _instanceSetter->Set(hobo);
    return hobo;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems
