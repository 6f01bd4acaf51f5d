/*
 * Declares the path writer that an episode config drives while building. One instance serves one
 * path: its list, ground level, id counter and first-extra flag start fresh and are not reset by
 * any method. The two helper constructors are owned here and refer back to this object without
 * owning it, so they must not be used after it is gone.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/configs/base/IEpisodeSpawnerKeys.h"
#include "app/episodes/configs/builders/IEnemyConstructor.h"
#include "app/episodes/configs/builders/IEpisodeConstructor.h"
#include "app/episodes/configs/builders/ITrapConstructor.h"
#include "app/keys/IKeysIssuer.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// Writes an episode's path: decorates traps with extras and props, hands keys to props, tracks the ground level
// and numbers the persons and props.
class EpisodeConstructor : public virtual IEpisodeConstructor, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEpisodeConstructor>;

    // Used once, before the first decorated item of a tutorial; later extras there stand at
    // ExtraGap.
    static constexpr float FirstExtraGap = 30.0F;
    static constexpr float ExtraGap = 10.0F;
    static constexpr float PropGap = 23.0F;

    // The two factories are used during construction only and are not kept, whereas the issuer and
    // the spawner keys are held for as long as the object lives.
    EpisodeConstructor(bool isTutorial, std::shared_ptr<Keys::IKeysIssuer> keysIssuer,
                       std::shared_ptr<const Base::IEpisodeSpawnerKeys> spawnerKeys,
                       std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
                       ITrapConstructorFactory& trapConstructorFactory,
                       IEnemyConstructorFactory& enemyConstructorFactory);

    void AddTrap() override;
    void AddEnemy() override;
    void AddSimpleTrap(Gameplay::Spawning::PathItems::Setup::Traps::SimpleTrapKind kind, ItemGap gap,
                       Gameplay::Timings::Pendulum::PendulumKind pendulumKind) override;
    void AddKeyElement(Gameplay::Spawning::PathItems::Setup::KeyElements::KeyElementKind kind, ItemGap gap) override;
    void AddCheckPoint(Gameplay::Spawning::PathItems::Setup::CheckPoints::CheckPointKind kind, ItemGap gap) override;
    void AddDownhill(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) override;
    void AddWall(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) override;
    void AddProp(Gameplay::Spawning::Spawners::Keys::SpawnerKey key, ItemGap gap, HidesKey hasKey) override;
    void AddScorpionBoss(
        ItemGap gap, Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition position) override;
    void AddNpc(Gameplay::Spawning::PathItems::Setup::Persons::Npcs::NpcKind kind, ItemGap gap,
                Backward backwardDirection) override;
    void AddEnemy(Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind kind, ItemGap gap,
                  Backward backwardDirection, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) override;
    void AddPlayer(ItemGap gap, Backward backwardDirection) override;
    void AddExtra(Gameplay::Spawning::Spawners::Keys::SpawnerKey key, ItemGap gap) override;
    void AddChasm(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) override;
    void AddRange(ItemSetups setups) override;
    // Affects items added afterwards; setups already in the path keep their level.
    void SetGroundLevel(std::int32_t groundLevel) override { _groundLevel = groundLevel; }
    // A reference to the live list: later additions show through it, and it is valid only while
    // this object exists.
    const ItemSetups& PathItemSetups() const override { return _pathItemSetups; }
    std::int32_t InitialGroundLevel() const override;
    std::int32_t FinalGroundLevel() const override;

private:
    // The decoration in front of a trap, key element, chasm, wall or downhill.
    void AddExtraAndPropItem();
    // Counts up before returning, so the first id is 1.
    std::int32_t NextId() { return ++_itemId; }
    void Add(std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup> setup);

    ItemSetups _pathItemSetups;
    // The level the next item will get, which can differ from FinalGroundLevel after a call to
    // SetGroundLevel.
    std::int32_t _groundLevel = 0;
    std::int32_t _itemId = 0;
    bool _isTutorial;
    // Cleared by the first decoration of a tutorial; in other episodes it stays true and has no
    // effect.
    bool _isFirstExtra = true;
    std::shared_ptr<Keys::IKeysIssuer> _keysIssuer;
    // Asked again for every decoration and enemy, not cached.
    std::shared_ptr<const Base::IEpisodeSpawnerKeys> _spawnerKeys;
    std::shared_ptr<ITrapConstructor> _trapConstructor;
    std::shared_ptr<IEnemyConstructor> _enemyConstructor;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
