/*
 * Writes the path as a list of setups in the order of the calls, each stamped with the ground
 * level current at that moment. Trap-like items are preceded by decoration chosen from the
 * episode's spawner keys, while walls and downhills also move the ground level for whatever
 * follows. AddTrap and the AddEnemy without arguments leave the choice to helper constructors that
 * hold a reference back to this object. Since the level, the ids and the first-extra flag carry
 * over from call to call, reordering calls changes the result.
 */
#include "app/episodes/configs/builders/EpisodeConstructor.h"

#include <utility>

#include "core/utils/GlobalRandom.h"
#include "gameplay/spawning/path_items/setup/ChasmSetup.h"
#include "gameplay/spawning/path_items/setup/PropSetup.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointSetup.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraItemSetup.h"
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementSetup.h"
#include "gameplay/spawning/path_items/setup/persons/PlayerSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossSetup.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"
#include "gameplay/spawning/path_items/setup/traps/DownTrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/TrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

namespace Setup = Gameplay::Spawning::PathItems::Setup;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Gameplay::Timings::Pendulum::PendulumKind;

EpisodeConstructor::EpisodeConstructor(bool isTutorial, std::shared_ptr<Keys::IKeysIssuer> keysIssuer,
                                       std::shared_ptr<const Base::IEpisodeSpawnerKeys> spawnerKeys,
                                       std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
                                       ITrapConstructorFactory& trapConstructorFactory,
                                       IEnemyConstructorFactory& enemyConstructorFactory)
    : _isTutorial(isTutorial), _keysIssuer(std::move(keysIssuer)), _spawnerKeys(std::move(spawnerKeys)) {
    // The balance is copied into both calls because each helper needs it. The enemy helper fills
    // and shuffles its queue right here, so its order is fixed before the first item is added.
    _trapConstructor = trapConstructorFactory.Create(*this, balance);
    _enemyConstructor = enemyConstructorFactory.Create(*this, balance);
}

void EpisodeConstructor::AddTrap() {
    _trapConstructor->AddTrap();
}

// The helper picks the next kind from its queue and comes back through the overload with four
// arguments, which appends the setup.
void EpisodeConstructor::AddEnemy() {
    _enemyConstructor->AddEnemy();
}

void EpisodeConstructor::AddSimpleTrap(Setup::Traps::SimpleTrapKind kind, ItemGap gap, PendulumKind pendulumKind) {
    AddExtraAndPropItem();
    Add(std::make_shared<Setup::Traps::TrapSetup>(kind, gap.Value(), _groundLevel, pendulumKind));
}

void EpisodeConstructor::AddKeyElement(Setup::KeyElements::KeyElementKind kind, ItemGap gap) {
    AddExtraAndPropItem();
    Add(std::make_shared<Setup::KeyElements::KeyElementSetup>(kind, gap.Value(), _groundLevel));
}

// Gets no decoration in front, unlike a trap or a key element.
void EpisodeConstructor::AddCheckPoint(Setup::CheckPoints::CheckPointKind kind, ItemGap gap) {
    Add(std::make_shared<Setup::CheckPoints::CheckPointSetup>(kind, gap.Value(), _groundLevel));
}

// Takes two setups: the slope at the current level and a dead end two levels lower with no gap
// between them. From level 0 the slope stands at 0, the dead end at -2, and the next item starts
// at -2.
void EpisodeConstructor::AddDownhill(ItemGap gap, PendulumKind pendulumKind) {
    AddExtraAndPropItem();
    Add(std::make_shared<Setup::Traps::UpDownTrapSetup>(Setup::Traps::UpDownTrapKind::Downhill, gap.Value(),
                                                        _groundLevel, pendulumKind));
    // Must come between the two setups, since each one takes the level at the moment it is made.
    _groundLevel -= 2;
    Add(std::make_shared<Setup::Traps::DownTrapSetup>(Setup::Traps::DownTrapKind::DeadEnd, 0.0F, _groundLevel,
                                                      pendulumKind));
}

// The wall stands at the current level and a downhill piece follows one level higher with no gap.
// From level 0 the path goes on at 1; a call to AddDownhill after that ends at -1.
void EpisodeConstructor::AddWall(ItemGap gap, PendulumKind pendulumKind) {
    AddExtraAndPropItem();
    Add(std::make_shared<Setup::Traps::UpDownTrapSetup>(Setup::Traps::UpDownTrapKind::Wall, gap.Value(), _groundLevel,
                                                        pendulumKind));
    _groundLevel += 1;
    Add(std::make_shared<Setup::Traps::UpDownTrapSetup>(Setup::Traps::UpDownTrapKind::Downhill, 0.0F, _groundLevel,
                                                        pendulumKind));
}

void EpisodeConstructor::AddProp(SpawnerKey key, ItemGap gap, HidesKey hasKey) {
    Add(std::make_shared<Setup::Props::PropSetup>(key, gap.Value(), _groundLevel, NextId(), hasKey.Value()));
}

void EpisodeConstructor::AddScorpionBoss(ItemGap gap, Setup::Persons::Enemies::ScorpionBossPosition position) {
    Add(std::make_shared<Setup::Persons::Enemies::ScorpionBossSetup>(gap.Value(), _groundLevel, position, NextId()));
}

void EpisodeConstructor::AddNpc(Setup::Persons::Npcs::NpcKind kind, ItemGap gap, Backward backwardDirection) {
    Add(std::make_shared<Setup::Persons::Npcs::NpcSetup>(kind, gap.Value(), _groundLevel, backwardDirection.Value(),
                                                         NextId()));
}

// When the episode has an extra key, the gap is shared between an extra and the enemy, so the
// enemy keeps its distance from the item before. A gap of 55 becomes 27.5 to the extra and 27.5 to
// the enemy.
void EpisodeConstructor::AddEnemy(Setup::Persons::Enemies::EnemyKind kind, ItemGap gap, Backward backwardDirection,
                                  PendulumKind pendulumKind) {
    auto enemyGap = gap.Value();
    if (_spawnerKeys->ExtraSpawnerKey() != SpawnerKey::None) {
        const auto halfGap = gap.Value() / 2.0F;
        AddExtra(_spawnerKeys->ExtraSpawnerKey(), ItemGap(halfGap));
        // Taking the remainder rather than the half again keeps the sum equal to the requested
        // gap.
        enemyGap = gap.Value() - halfGap;
    }
    Add(std::make_shared<Setup::Persons::Enemies::EnemySetup>(kind, enemyGap, _groundLevel, backwardDirection.Value(),
                                                              NextId(), pendulumKind));
}

// The player takes no id, so the numbering of the other persons and props does not depend on it.
void EpisodeConstructor::AddPlayer(ItemGap gap, Backward backwardDirection) {
    Add(std::make_shared<Setup::Persons::PlayerSetup>(gap.Value(), _groundLevel, backwardDirection.Value()));
}

void EpisodeConstructor::AddExtra(SpawnerKey key, ItemGap gap) {
    Add(std::make_shared<Setup::Extras::ExtraItemSetup>(key, gap.Value(), _groundLevel));
}

void EpisodeConstructor::AddChasm(ItemGap gap, PendulumKind pendulumKind) {
    AddExtraAndPropItem();
    Add(std::make_shared<Setup::Chasms::ChasmSetup>(gap.Value(), _groundLevel, pendulumKind));
}

// Appends ready-made setups with the gaps, levels and ids they already have; the id counter does
// not move.
void EpisodeConstructor::AddRange(ItemSetups setups) {
    for (auto& setup : setups) {
        _pathItemSetups.push_back(std::move(setup));
    }
    // Later items continue from the level of the last setup in the range. It is read from the path
    // because the elements of the argument have been moved out, though its size is unchanged. An
    // empty range leaves the level as it was.
    if (!_pathItemSetups.empty() && !setups.empty()) {
        _groundLevel = _pathItemSetups.back()->GroundLevel();
    }
}

// Read from the first setup and not from the tracked level, which may have moved since; 0 for an
// empty path.
std::int32_t EpisodeConstructor::InitialGroundLevel() const {
    return _pathItemSetups.empty() ? 0 : _pathItemSetups.front()->GroundLevel();
}

std::int32_t EpisodeConstructor::FinalGroundLevel() const {
    return _pathItemSetups.empty() ? 0 : _pathItemSetups.back()->GroundLevel();
}

// The extra key switches all decoration on: without it, prop and stuff keys are ignored. A
// tutorial gets just the one extra. Elsewhere an episode with all three keys gets an extra at 10,
// then a prop or a stuff item at 23, then another extra at 0.
void EpisodeConstructor::AddExtraAndPropItem() {
    const auto extraKey = _spawnerKeys->ExtraSpawnerKey();
    if (extraKey == SpawnerKey::None) {
        return;
    }
    const auto extraGap = _isTutorial && _isFirstExtra ? FirstExtraGap : ExtraGap;
    AddExtra(extraKey, ItemGap(extraGap));
    if (_isTutorial) {
        _isFirstExtra = false;
        return;
    }
    const auto propKey = _spawnerKeys->PropSpawnerKey();
    const auto stuffKey = _spawnerKeys->ExtraStuffSpawnerKey();
    if (propKey != SpawnerKey::None) {
        // An even draw between a prop and a stuff item. Without a stuff key the losing draw adds
        // nothing here, and the closing extra below still follows.
        if (Core::Utils::GlobalRandom::Next(2) == 0) {
            // The issuer is asked only when a prop is made, so a build holds at most as many keys as props.
            AddProp(propKey, ItemGap(PropGap), HidesKey(_keysIssuer->TryIssue()));
        } else if (stuffKey != SpawnerKey::None) {
            AddExtra(stuffKey, ItemGap(PropGap));
        }
        AddExtra(extraKey, ItemGap(0.0F));
    } else if (stuffKey != SpawnerKey::None) {
        // With no prop key there is no draw and no closing extra.
        AddExtra(stuffKey, ItemGap(PropGap));
    }
}

void EpisodeConstructor::Add(std::shared_ptr<Setup::IItemSetup> setup) {
    _pathItemSetups.push_back(std::move(setup));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
