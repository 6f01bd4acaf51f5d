#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/IDog.h"
#include "enemies/IHobo.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/fightings/IFighter.h"
#include "persons/fightings/IFightingFactory.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "platform/engine/Managed.h"
#include "tests/reactions/rig/RigAnimations.h"
#include "tests/reactions/rig/RigClock.h"
#include "tests/reactions/rig/RigPlayer.h"
#include "tests/support/stubs/EnemyStub.h"

namespace Kavu::Testing::Reactions {

using HitPlace = Brask::Gameplay::Items::Persons::Hits::HitPlace;

// An enemy standing at `distance` whose six answers write `Enemy <action>` at the call and, where they return a
// task, `Enemy <action>Done` after `ms`; its fighting dodge aims at `dodgePlace`. `alive` and `damageable` are
// what the exchange reads; a finishing kill's award writes `Enemy ShowScoreAward`.
class RigEnemy : public EnemyStub {
public:
    RigEnemy(std::shared_ptr<RigClock> clock, Brask::Gameplay::Items::ItemKind kind, float distance)
        : _clock(std::move(clock)), _kind(kind), _distance(distance) {}

    std::int64_t ms = 200;
    bool alive = true;
    bool damageable = true;
    HitPlace dodgePlace = HitPlace::Legs;

    Brask::Gameplay::Items::ItemKind ItemKind() const override { return _kind; }
    float Distance() const override { return _distance; }
    bool IsAlive() const override { return alive; }
    bool IsDamageable(HitPlace hitPlace) const override;
    void ShowScoreAward() override { Write("Enemy", "ShowScoreAward"); }

    Platform::Async::Task<> FightingFailAsync() override { return Act("FightingFailAsync"); }
    Platform::Async::Task<> FightingAttackAsync() override { return Act("FightingAttackAsync"); }
    Platform::Async::Task<std::shared_ptr<
        Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    FightingDodgeAsync() override;
    void RunnerFailAsync() override { Write("Enemy", "RunnerFailAsync"); }
    Platform::Async::Task<> RunnerAttackAsync() override { return Act("RunnerAttackAsync"); }
    Platform::Async::Task<> RunnerDodgeAsync() override { return Act("RunnerDodgeAsync"); }

protected:
    Platform::Async::Task<> Act(const std::string& action);

private:
    std::shared_ptr<RigClock> _clock;
    Brask::Gameplay::Items::ItemKind _kind;
    float _distance;
};

// A fought enemy's own moves into and out of a fight and its bar kinds, which no reaction of the rig reaches: each
// throws.
class RigUnmovedFighter : public virtual Brask::Gameplay::Items::Persons::Fightings::IFighter {
public:
    Platform::Async::Task<> GoToFightingAsync(float) override;
    Platform::Async::Task<> GoToFightingAsync(
        std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) override;
    Platform::Async::Task<> GoToFightingAsync() override;
    Platform::Async::Task<> FinishFightingAsync() override;
    Brask::Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override;
};

// The hobo as the runner dodge reads it: an enemy that can chase; what no exchange uses throws.
class RigHobo : public virtual Brask::Gameplay::Items::Persons::Enemies::Hobos::IHobo,
                public RigEnemy,
                public RigUnmovedFighter {
public:
    RigHobo(std::shared_ptr<RigClock> clock, float distance)
        : RigEnemy(std::move(clock), Brask::Gameplay::Items::ItemKind::Hobo, distance) {}

    Platform::Async::Task<> AwaitNextItemHandledAsync() override { return Act("AwaitNextItemHandledAsync"); }

    Platform::Async::Task<> KillPlayerNearChasmAsync() override;
    Platform::Async::Task<> KillPlayerNearDownhillAsync() override;
    Platform::Async::Task<> KillNearPropAsync() override;
    Platform::Async::Task<> KillNearWallAsync() override;
    Platform::Async::Task<> KillNearHoboAsync() override;
    void DenyDestroy() override;
    void Destroy() override { _destroyed.Raise(); }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }
    Platform::Async::Task<> PositionAsync(float, std::int32_t, Brask::Gameplay::Rotation) override;
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override;
    void SlowMotion(std::int32_t) override;
    void FinishSlowMotion() override;

private:
    Platform::Engine::Event<> _destroyed;
};

// The dog with a bar of its own; its own handling of the player writes `Enemy AwaitNextItemHandledAsync`.
class RigDog : public virtual Brask::Gameplay::Items::Persons::Enemies::Dogs::IDog, public RigEnemy {
public:
    RigDog(std::shared_ptr<RigClock> clock, float distance)
        : RigEnemy(std::move(clock), Brask::Gameplay::Items::ItemKind::Dog, distance) {}

    Platform::Async::Task<> AwaitNextItemHandledAsync() override { return Act("AwaitNextItemHandledAsync"); }
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        return Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect2000;
    }
};

// The fight a reaction hands over: `Fight FightAsync` at the call, `Fight Ended` after `ms` with `outcome`.
class RigFights : public virtual Brask::Gameplay::Items::Persons::Fightings::IFightingFactory,
                  public virtual Platform::Engine::Managed {
public:
    explicit RigFights(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    std::int64_t ms = 1000;
    Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::Outcome outcome =
        Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::Outcome::PlayerWin;
    std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider> provider;

    Platform::Async::Task<Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::Outcome>
    FightAsync(std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider>
                   fightingPendulumKindProvider) override;

private:
    std::shared_ptr<RigClock> _clock;
};

// The player's strikes and their reach. `Attacks Attack damage=own|<damage>` at a strike, `Attacks Hit` after
// `hitMs`, `Attacks Finished` after `finishMs`, `Attacks HitReactFinished` after `hitReactMs`. An attack gap
// awaiter of a set, made by `Attacks Create set=<set>` (the fighting one names AttackFightSet), matches while
// the target is at most `reach` ahead of the player; its `Attacks AwaitGapAsync` completes with `Attacks InReach`
// after `gapMs`, aimed at `hitPlace`.
class RigAttacks : public virtual Brask::Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl,
                   public virtual Brask::Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>,
                   public virtual Brask::Gameplay::Items::Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory,
                   public virtual Platform::Engine::Managed {
public:
    using HitPlaces = std::shared_ptr<Brask::Gameplay::Items::Persons::Attack::Parameters::IHitPlaces>;
    using GapAwaiter = std::shared_ptr<Brask::Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiter>;
    using Tasks = Brask::Gameplay::Items::Persons::Attack::Presenters::AttackTasks;

    RigAttacks(std::shared_ptr<RigClock> clock, std::shared_ptr<MovingPerson> person)
        : _clock(std::move(clock)), _person(std::move(person)) {}

    std::int64_t hitMs = 100;
    std::int64_t finishMs = 300;
    std::int64_t hitReactMs = 400;
    std::int64_t gapMs = 50;
    float reach = 1.0F;
    HitPlace hitPlace = HitPlace::Body;

    Tasks Attack(std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit> damagePerHit) override;
    Tasks Attack() override;
    Tasks AttackNoHit() override;
    Platform::Async::Task<> AwaitDodgeAsync() override;
    Tasks Kill() override;

    Platform::Async::Task<HitPlaces> AwaitGapAsync(
        PlayerState attackSet, std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override;
    Platform::Async::Task<HitPlaces> AwaitGapNoVelocityAsync(
        PlayerState attackSet, std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override;
    GapAwaiter Create(PlayerState attackSet) override;
    GapAwaiter CreateNoVelocity(PlayerState attackSet) override;
    Platform::Async::Task<HitPlaces> AwaitGapAsync(
        std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override;
    GapAwaiter Create() override;

private:
    Tasks Strike(const std::string& damage);

    std::shared_ptr<RigClock> _clock;
    std::shared_ptr<MovingPerson> _person;
};

// A damage that only names itself, for the strike's line.
class RigDamage : public virtual Brask::Gameplay::Items::Persons::Damage::IDamagePerHit,
                  public virtual Platform::Engine::Managed {
public:
    explicit RigDamage(std::string name) : name(std::move(name)) {}
    std::int32_t UseHealth(std::int32_t sourceHealth) override { return sourceHealth; }
    std::string name;
};

// The player's upgraded damage per hit, named "upgraded".
class RigUpgradedDamage : public virtual Brask::Gameplay::Items::Persons::Damage::IDamagePerHitFactoryImpl,
                          public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit> Create() override {
        return std::make_shared<RigDamage>("upgraded");
    }
};

// The hit that does no damage, named "none".
class RigNoDamage : public virtual Brask::Gameplay::Items::Persons::Damage::INoDamagePerHitFactory,
                    public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit> Create() override {
        return std::make_shared<RigDamage>("none");
    }
};

}  // namespace Kavu::Testing::Reactions
