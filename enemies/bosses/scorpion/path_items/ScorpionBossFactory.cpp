/*
 * Makes scorpion bosses from one set of injected services. The constructor sorts its dependencies
 * into the parts each boss receives and the three that only the creation itself needs. Creation
 * then runs in a fixed order: construct, which also places the boss, then publish, then return.
 */
#include "enemies/bosses/scorpion/path_items/ScorpionBossFactory.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

// The parts are filled by position, so the braced list has to follow the field order of
// ScorpionParts.
ScorpionBossFactory::ScorpionBossFactory(
    std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
    Platform::DI::Func<Players::IPlayer> playerFunc,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<
        Generated::Animators::Clips::ScorpionBossAnimatorOverride>>
        animatorControllerProvider,
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
    std::shared_ptr<Chasers::IScorpionBossChaserImpl> chaser, std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
        fightingPendulumKindProviderImpl,
    std::shared_ptr<IPersonPresenterImpl> personPresenter,
    std::shared_ptr<ITopOfBuildingPositioner> topOfBuildingPositioner)
    : _enemyPathItemImplFactory(std::move(enemyPathItemImplFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _parts{std::move(playerFunc),
             std::move(animatorControllerProvider),
             std::move(scorpionBossPresenter),
             std::move(chaser),
             std::move(canFightImpl),
             std::move(fightingPendulumKindProviderImpl),
             std::move(personPresenter)},
      _topOfBuildingPositioner(std::move(topOfBuildingPositioner)) {}

std::shared_ptr<Spawning::PathItems::IItem<Scorpion::Parameters>> ScorpionBossFactory::Create(
    Scorpion::Parameters parameters) {
    // Passing _parts by value copies the pointers, not the services: two bosses from this factory
    // share one chaser and one presenter, and so one charge.
    auto boss = std::make_shared<Scorpion>(parameters, _parts, *_enemyPathItemImplFactory, *_topOfBuildingPositioner);
    // A further Create calls this again with the newer boss.
    _instanceSetter->Set(boss);
    return boss;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
