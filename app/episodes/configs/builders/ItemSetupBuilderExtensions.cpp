/*
 * Translates each verb into one or two Add calls on the constructor passed in, filling in the item
 * kind, the pendulum and sometimes the gap, and hands the same constructor back so that verbs can
 * be chained. Nothing is stored here: the state lives in the constructor, which receives its items
 * in the order the verbs are called. The hobo verbs all end in the four-argument Hobo, which maps
 * the kind through ToEnemyKind, while the other verbs call the constructor directly.
 */
#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

using Gameplay::Spawning::PathItems::Setup::CheckPoints::CheckPointKind;
using Gameplay::Spawning::PathItems::Setup::KeyElements::KeyElementKind;
using Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;
using Gameplay::Spawning::PathItems::Setup::Persons::Npcs::NpcKind;
using Gameplay::Spawning::PathItems::Setup::Traps::SimpleTrapKind;
using Builder = ItemSetupBuilderExtensions;

IEpisodeConstructor& Builder::Trap(IEpisodeConstructor& constructor) {
    // No kind or gap is passed, because the constructor's trap queue decides both. One draw from
    // TrapConstructor can add two items, an invincible hobo and then a wall.
    constructor.AddTrap();
    return constructor;
}

IEpisodeConstructor& Builder::Enemy(IEpisodeConstructor& constructor) {
    // Without arguments this picks the overload that draws from the enemy queue; the other
    // AddEnemy is told its kind, gap, direction and pendulum.
    constructor.AddEnemy();
    return constructor;
}

IEpisodeConstructor& Builder::Player(IEpisodeConstructor& constructor, Backward backwardOrientation, ItemGap gap) {
    // The constructor takes the gap first, the reverse of this verb's parameter order.
    constructor.AddPlayer(gap, backwardOrientation);
    return constructor;
}

IEpisodeConstructor& Builder::CheckPointStart(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddCheckPoint(CheckPointKind::CheckPointStart, gap);
    return constructor;
}

IEpisodeConstructor& Builder::CheckPointFinish(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddCheckPoint(CheckPointKind::CheckPointFinish, gap);
    return constructor;
}

IEpisodeConstructor& Builder::StartPoint(IEpisodeConstructor& constructor) {
    // The gap is fixed at 0 here, whereas the start and finish check points default to 30.
    constructor.AddCheckPoint(CheckPointKind::StartPoint, ItemGap(0.0F));
    return constructor;
}

IEpisodeConstructor& Builder::Chasm(IEpisodeConstructor& constructor, ItemGap gap, PendulumKind pendulumKind) {
    constructor.AddChasm(gap, pendulumKind);
    return constructor;
}

IEpisodeConstructor& Builder::Wall(IEpisodeConstructor& constructor, ItemGap gap, PendulumKind pendulumKind) {
    constructor.AddWall(gap, pendulumKind);
    return constructor;
}

IEpisodeConstructor& Builder::Downhill(IEpisodeConstructor& constructor, ItemGap gap, PendulumKind pendulumKind) {
    constructor.AddDownhill(gap, pendulumKind);
    return constructor;
}

IEpisodeConstructor& Builder::ElectricFence(IEpisodeConstructor& constructor, ItemGap gap) {
    // The pendulum is fixed, so a config can vary only the gap. TrapConstructor names the same
    // pendulum in its own constant, so a change here does not reach the fences drawn from the
    // queue.
    constructor.AddSimpleTrap(SimpleTrapKind::ElectricFence, gap, PendulumKind::Bad60Perfect2000);
    return constructor;
}

IEpisodeConstructor& Builder::BrokenElectricFence(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddSimpleTrap(SimpleTrapKind::BrokenElectricFence, gap, PendulumKind::Bad60Perfect2000);
    return constructor;
}

IEpisodeConstructor& Builder::DeadEnd(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddSimpleTrap(SimpleTrapKind::DeadEnd, gap, PendulumKind::None);
    return constructor;
}

IEpisodeConstructor& Builder::Hydrant(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddKeyElement(KeyElementKind::Hydrant, gap);
    return constructor;
}

IEpisodeConstructor& Builder::RoadSign(IEpisodeConstructor& constructor, ItemGap gap) {
    constructor.AddKeyElement(KeyElementKind::RoadSignBo, gap);
    return constructor;
}

IEpisodeConstructor& Builder::Prop(IEpisodeConstructor& constructor, SpawnerKey key, HidesKey hasKey, ItemGap gap) {
    constructor.AddProp(key, gap, hasKey);
    return constructor;
}

IEpisodeConstructor& Builder::Prop(IEpisodeConstructor& constructor, HidesKey hasKey, ItemGap gap) {
    constructor.AddProp(SpawnerKey::Prop, gap, hasKey);
    return constructor;
}

IEpisodeConstructor& Builder::Hobo(IEpisodeConstructor& constructor, HoboKind hoboKind, Backward backwardOrientation,
                                   PendulumKind pendulumKind) {
    // The gap is 40 for each hobo verb, as none of them has a gap parameter.
    constructor.AddEnemy(ToEnemyKind(hoboKind), ItemGap(HoboGap), backwardOrientation, pendulumKind);
    return constructor;
}

IEpisodeConstructor& Builder::Hobo(IEpisodeConstructor& constructor, HoboKind hoboKind, Backward backwardOrientation) {
    return Hobo(constructor, hoboKind, backwardOrientation, PendulumKind::Bad40Normal80Perfect2000);
}

IEpisodeConstructor& Builder::HoboBoss(IEpisodeConstructor& constructor, HoboKind hoboKind,
                                       Backward backwardOrientation) {
    // Only the pendulum kind sets this apart from the three-argument Hobo; the enemy kind and the
    // gap stay the same.
    return Hobo(constructor, hoboKind, backwardOrientation, PendulumKind::Bad60Perfect2000);
}

IEpisodeConstructor& Builder::HoboInvincible(IEpisodeConstructor& constructor, HoboKind hoboKind,
                                             Backward backwardOrientation) {
    // Uses the same pendulum kind that TrapConstructor gives the invincible hobo it places before
    // a wall.
    return Hobo(constructor, hoboKind, backwardOrientation, PendulumKind::Bad60Normal2000);
}

IEpisodeConstructor& Builder::Dog(IEpisodeConstructor& constructor, Backward backwardOrientation) {
    constructor.AddEnemy(EnemyKind::Dog, ItemGap(DogGap), backwardOrientation, PendulumKind::Bad60Perfect1000);
    return constructor;
}

IEpisodeConstructor& Builder::GiantBoss(IEpisodeConstructor& constructor, Backward backwardDirection, ItemGap gap) {
    constructor.AddEnemy(EnemyKind::GiantBoss, gap, backwardDirection, PendulumKind::Bad60Perfect1000);
    return constructor;
}

IEpisodeConstructor& Builder::Girl(IEpisodeConstructor& constructor, ItemGap gap) {
    // The direction is not left to the config: the girl is added with Backward set to true.
    constructor.AddNpc(NpcKind::Girl, gap, Backward(true));
    return constructor;
}

IEpisodeConstructor& Builder::ScorpionBoss(IEpisodeConstructor& constructor, ScorpionBossPosition position,
                                           ItemGap gap) {
    constructor.AddScorpionBoss(gap, position);
    // The tower follows the boss as a second item with gap 0, whatever gap the boss was given. Any
    // other position adds the boss alone.
    if (position == ScorpionBossPosition::TopOfBuilding) {
        constructor.AddExtra(SpawnerKey::ExtraEpisode3Tower, ItemGap(0.0F));
    }
    return constructor;
}

EnemyKind Builder::ToEnemyKind(HoboKind hoboKind) {
    // There is no default case, so an unlisted value falls through to the throw below. A new
    // HoboKind needs its case here before Hobo, HoboBoss or HoboInvincible can be used with it.
    switch (hoboKind) {
        case HoboKind::Mara:
            return EnemyKind::Mara;
        case HoboKind::Biface:
            return EnemyKind::Biface;
        case HoboKind::Headgut:
            return EnemyKind::Headgut;
        case HoboKind::Predator:
            return EnemyKind::Predator;
    }
    throw Core::Utils::Logs::KavuException("Unknown hobo kind").SetData("hoboKind", hoboKind);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
