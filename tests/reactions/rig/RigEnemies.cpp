/*
 * Implements the fake enemies, fights and strikes that reactions run against. Calls write a line
 * at once, and the tasks they return finish through the shared RigClock after delays read from
 * public fields. RigAttacks also makes gap awaiters, which compare the target's distance with the
 * player's. Operations outside the rig's script throw NotImplementedError, so a reaction that
 * strays into one shows up as an error rather than as a missing line.
 */
#include "tests/reactions/rig/RigEnemies.h"

#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
namespace Scenarios = Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;
namespace Attack = Brask::Gameplay::Items::Persons::Attack;
using Platform::Engine::NotImplementedError;
using Platform::Text::EnumName;

// The hit place is ignored: one flag answers for the whole body.
bool RigEnemy::IsDamageable(HitPlace) const {
    return damageable;
}

Async::Task<> RigEnemy::Act(const std::string& action) {
    Write("Enemy", action);
    // The completion verb is built from the call's, so RunnerAttackAsync ends with
    // RunnerAttackAsyncDone. With ms at 0 both lines are written before this returns.
    return _clock->After(ms, "Enemy", action + "Done");
}

Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> RigEnemy::FightingDodgeAsync() {
    Write("Enemy", "FightingDodgeAsync");
    const auto dodged = _clock->After(ms, "Enemy", "FightingDodgeAsyncDone");
    co_await dodged;
    // The second delay starts after the first has ended, so with ms at 200 the dodge is done about
    // 200 ms after the call and its animation about 400 ms after it. The first task handed over is
    // already complete.
    co_return std::make_shared<Scenarios::DodgeRivalAnimations>(
        Async::CompletedTask(), _clock->After(ms, "Enemy", "DodgeAnimationDone"), dodgePlace);
}

// Not a coroutine, so the error leaves at the call itself instead of being stored in a returned
// task; the other throwing methods here behave the same way.
Async::Task<> RigUnmovedFighter::GoToFightingAsync(float) {
    throw NotImplementedError();
}
Async::Task<> RigUnmovedFighter::GoToFightingAsync(std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) {
    throw NotImplementedError();
}
Async::Task<> RigUnmovedFighter::GoToFightingAsync() {
    throw NotImplementedError();
}
Async::Task<> RigUnmovedFighter::FinishFightingAsync() {
    throw NotImplementedError();
}
Brask::Gameplay::Timings::Pendulum::PendulumKind RigUnmovedFighter::IssueNext(
    const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) {
    throw NotImplementedError();
}
Async::Task<> RigHobo::KillPlayerNearChasmAsync() {
    throw NotImplementedError();
}
Async::Task<> RigHobo::KillPlayerNearDownhillAsync() {
    throw NotImplementedError();
}
Async::Task<> RigHobo::KillNearPropAsync() {
    throw NotImplementedError();
}
Async::Task<> RigHobo::KillNearWallAsync() {
    throw NotImplementedError();
}
Async::Task<> RigHobo::KillNearHoboAsync() {
    throw NotImplementedError();
}
// Leaves a line and nothing more: a later Destroy still raises the destroyed event.
void RigHobo::DenyDestroy() {
    Write("Enemy", "DenyDestroy");
}
Async::Task<> RigHobo::PositionAsync(float, std::int32_t, Brask::Gameplay::Rotation) {
    throw NotImplementedError();
}
Brask::Gameplay::Timings::Pendulum::PendulumKind RigHobo::PendulumKind() const {
    return Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad40Normal80Perfect2000;
}

Async::Task<Scenarios::Outcome> RigFights::FightAsync(
    std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider>
        fightingPendulumKindProvider) {
    Write("Fight", "FightAsync");
    // Stored before the wait, so a case can use the provider while the fight is still running.
    provider = std::move(fightingPendulumKindProvider);
    const auto ended = _clock->After(ms, "Fight", "Ended");
    co_await ended;
    // Read after the wait, so an outcome changed during the fight is the one returned.
    co_return outcome;
}
// The argument is not logged, so a case can check that slow motion was asked for but not its
// value.
void RigHobo::SlowMotion(std::int32_t) {
    Write("Enemy", "SlowMotion");
}
void RigHobo::FinishSlowMotion() {
    throw NotImplementedError();
}

namespace {

// Where a rig strike lands.
class RigHitPlaces : public virtual Attack::Parameters::IHitPlaces, public virtual Platform::Engine::Managed {
public:
    using Place = Brask::Gameplay::Items::Persons::Hits::HitPlace;
    // The Place alias is needed because the method HitPlace hides the type's name inside this
    // class.
    explicit RigHitPlaces(Place place) : _place(place) {}
    Place HitPlace() const override { return _place; }

private:
    Place _place;
};

// Matches on the real gap from the player; waits on the rig's clock.
class RigAttackGapAwaiter : public virtual Attack::Gaps::IAttackGapAwaiter, public virtual Platform::Engine::Managed {
public:
    // Reach, delay and hit place are copied in, so changing them on RigAttacks affects awaiters
    // made afterwards, not this one. The person is shared, so its distance stays current.
    RigAttackGapAwaiter(std::shared_ptr<RigClock> clock, std::shared_ptr<MovingPerson> person, float reach,
                        std::int64_t gapMs, HitPlace place)
        : _clock(std::move(clock)), _person(std::move(person)), _reach(reach), _gapMs(gapMs), _place(place) {}

    // The target is not looked at: the wait ends after the scripted delay however far away it is,
    // and IsGapMatch alone measures distance.
    Async::Task<std::shared_ptr<Attack::Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const Brask::Gameplay::IHasDistance>) override {
        Write("Attacks", "AwaitGapAsync");
        const auto inReach = _clock->After(_gapMs, "Attacks", "InReach");
        co_await inReach;
        co_return std::make_shared<RigHitPlaces>(_place);
    }
    bool IsGapMatch(const Brask::Gameplay::IHasDistance& target) const override {
        // With the player at 10 and a reach of 1, a target at 11 matches and one at 11.5 does not.
        // A target behind gives a negative gap and therefore matches too.
        return target.Distance() - _person->Distance() <= _reach;
    }

private:
    std::shared_ptr<RigClock> _clock;
    std::shared_ptr<MovingPerson> _person;
    float _reach;
    std::int64_t _gapMs;
    HitPlace _place;
};

}  // namespace

RigAttacks::Tasks RigAttacks::Strike(const std::string& damage) {
    Write("Attacks", "Attack", {{"damage", damage}});
    // The three delays all count from the strike, by default 100, 300 and 400 ms, and do not
    // follow one another. C++ leaves the order of evaluating these arguments open, so delays set
    // to 0 have no guaranteed order of lines. The other two tasks are complete from the start.
    return Tasks(_clock->After(hitMs, "Attacks", "Hit"), Async::CompletedTask(),
                 _clock->After(finishMs, "Attacks", "Finished"), Async::CompletedTask(),
                 _clock->After(hitReactMs, "Attacks", "HitReactFinished"));
}

RigAttacks::Tasks RigAttacks::Attack(std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit> damage) {
    // The cast gives null for a null pointer as well as for a damage of another type, so both are
    // logged as "other".
    const auto named = std::dynamic_pointer_cast<RigDamage>(damage);
    return Strike(named ? named->name : "other");
}

RigAttacks::Tasks RigAttacks::Attack() {
    return Strike("own");
}

RigAttacks::Tasks RigAttacks::AttackNoHit() {
    throw NotImplementedError();
}

Async::Task<> RigAttacks::AwaitDodgeAsync() {
    throw NotImplementedError();
}

RigAttacks::Tasks RigAttacks::Kill() {
    throw NotImplementedError();
}

Async::Task<RigAttacks::HitPlaces> RigAttacks::AwaitGapAsync(
    PlayerState attackSet, std::shared_ptr<const Brask::Gameplay::IHasDistance> target) {
    return Create(attackSet)->AwaitGapAsync(std::move(target));
}

Async::Task<RigAttacks::HitPlaces> RigAttacks::AwaitGapNoVelocityAsync(
    PlayerState, std::shared_ptr<const Brask::Gameplay::IHasDistance>) {
    throw NotImplementedError();
}

RigAttacks::GapAwaiter RigAttacks::Create(PlayerState attackSet) {
    Write("Attacks", "Create", {{"set", EnumName(attackSet)}});
    // Takes the settings as they are at this moment; the set is logged but does not influence the
    // awaiter.
    return std::make_shared<RigAttackGapAwaiter>(_clock, _person, reach, gapMs, hitPlace);
}

RigAttacks::GapAwaiter RigAttacks::CreateNoVelocity(PlayerState) {
    throw NotImplementedError();
}

Async::Task<RigAttacks::HitPlaces> RigAttacks::AwaitGapAsync(
    std::shared_ptr<const Brask::Gameplay::IHasDistance> target) {
    return Create()->AwaitGapAsync(std::move(target));
}

RigAttacks::GapAwaiter RigAttacks::Create() {
    // Delegates to the overload with a set, so fighting awaiters leave the same kind of Create
    // line and use the same reach and delay.
    return Create(PlayerState::AttackFightSet);
}

}  // namespace Kavu::Testing::Reactions
