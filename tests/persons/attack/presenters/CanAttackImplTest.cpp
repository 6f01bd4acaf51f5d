/*
 * Drives an attacker by hand: a test starts an attack, then completes the clip's start and finish
 * and raises blows and dodge moments in whatever order it wants to examine. The attacker arms the
 * scripted hit controller with a damage object, and a blow lands only while one is held, so the
 * rival's health shows who is armed at that moment. The returned tasks are read straight after
 * each step, without running frames, so the attacker has to react within the completing or raising
 * call. Clips and reactions are kept in the order they were made and are addressed by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "persons/attack/presenters/CanAttackImpl.h"
#include "persons/health/damage/DeathDamagePerHitFactory.h"
#include "persons/health/damage/IDamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/hits/HitEventArgs.h"
#include "persons/health/hits/IAttackHitEventController.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Async = Platform::Async;
namespace Persons = Brask::Gameplay::Items::Persons;
using Persons::Attack::Presenters::AttackTasks;
using Persons::Attack::Presenters::CanAttackImpl;

// Damage of a fixed size, so the health left after a number of blows can be worked out by hand.
class FixedDamage : public virtual Persons::Damage::IDamagePerHit {
public:
    explicit FixedDamage(std::int32_t amount) : _amount(amount) {}

    // Stops at zero: 5 health hit for 10 gives max(-5, 0) = 0.
    std::int32_t UseHealth(std::int32_t sourceHealth) override { return std::max(sourceHealth - _amount, 0); }

private:
    std::int32_t _amount;
};

// Counts how often the default damage is asked for, which tells an attack using it from one that
// was handed its damage or kills outright.
class OrdinaryDamageFactory : public virtual Persons::Damage::IDamagePerHitFactory,
                              public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<Persons::Damage::IDamagePerHit> Create() override {
        ++created;
        // If this damage is wrongly left armed, a stray blow shows up as 80 - 10 = 70.
        return std::make_shared<FixedDamage>(10);
    }

    int created = 0;
};

// The attacker's clip events land here as the test calls Blow() and Dodge(): an armed blow takes its damage off
// the rival's health and reports a reaction that ends when the test completes it.
class ScriptedHitEvents : public virtual Persons::Hits::IAttackHitEventController,
                          public virtual Platform::Engine::Managed {
public:
    Platform::Engine::EventView<const Persons::Hits::HitEventArgs&> HitHappened() override {
        return Platform::Engine::EventView(_hitHappened);
    }
    Platform::Engine::EventView<> HitCanBeDodged() override { return Platform::Engine::EventView(_hitCanBeDodged); }
    // Replaces whatever was armed before, so with two attacks overlapping the last one to call
    // this decides the damage.
    void SetDamagePerHit(std::shared_ptr<Persons::Damage::IDamagePerHit> damagePerHit) override {
        _damagePerHit = std::move(damagePerHit);
    }
    void ResetDamagePerHit() override { _damagePerHit.reset(); }

    // An unarmed blow is dropped whole: health stays, no reaction is added and no event is raised.
    // An armed one does not disarm the controller, so one clip can land several.
    void Blow() {
        if (!_damagePerHit) {
            return;
        }
        // Health drops before the event is raised, so a listener already finds the reduced value.
        // With 15 armed, the first blow takes 80 to 65.
        rivalHealth = _damagePerHit->UseHealth(rivalHealth);
        // Added before the event because the arguments carry this reaction's task. Index n
        // therefore belongs to the armed blow n, counted from zero; dropped blows take no index.
        reactions.emplace_back();
        _hitHappened.Raise(Persons::Hits::HitEventArgs(reactions.back().GetTask()));
    }
    // Raised whether or not damage is armed, since an unarmed attack has a dodge moment too.
    void Dodge() { _hitCanBeDodged.Raise(); }

    std::int32_t rivalHealth = 80;
    std::vector<Async::CompletionSource<>> reactions;

private:
    std::shared_ptr<Persons::Damage::IDamagePerHit> _damagePerHit;
    Platform::Engine::Event<const Persons::Hits::HitEventArgs&> _hitHappened;
    Platform::Engine::Event<> _hitCanBeDodged;
};

class ScriptedAttackClips : public virtual Brask::Core::Animations::Presenters::IAttackAnimationPresenter,
                            public virtual Platform::Engine::Managed {
public:
    // Both moments stay pending until the test completes them, so a clip can be held at any stage.
    struct Clip : public Brask::Core::Animations::IAnimatorStateTasks<> {
        Async::CompletionSource<> started;
        Async::CompletionSource<> finished;

        Async::Task<> Started() const override { return started.GetTask(); }
        Async::Task<> Finished() const override { return finished.GetTask(); }
    };

    std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<>> Attack(bool immediate) override {
        // Attacks are expected to ask for their clip immediately; a wrong value fails the test but
        // still yields a clip, so the attack goes on.
        EXPECT_TRUE(immediate);
        // The list and the attacker share the same clip, so completing it through the list is what
        // the attacker sees.
        clips.push_back(std::make_shared<Clip>());
        return clips.back();
    }

    std::vector<std::shared_ptr<Clip>> clips;
};

// Snapshot of the five stages. Comparing it as a whole also checks the stages a test leaves out of
// its initialiser, which are expected to be still pending.
struct Completed {
    bool started = false;
    bool canBeDodged = false;
    bool hit = false;
    bool hitReactFinished = false;
    bool finished = false;

    bool operator==(const Completed&) const = default;
};

// Reads the state at the moment of the call and waits for nothing.
Completed Of(const AttackTasks& tasks) {
    return {.started = tasks.Started().IsCompleted(),
            .canBeDodged = tasks.CanBeDodged().IsCompleted(),
            .hit = tasks.Hit().IsCompleted(),
            .hitReactFinished = tasks.HitReactFinished().IsCompleted(),
            .finished = tasks.Finished().IsCompleted()};
}

class CanAttackImplTest : public EngineFixture {
protected:
    // The attacker below is initialised from these members, so they must stay declared before it.
    std::shared_ptr<OrdinaryDamageFactory> ordinary = std::make_shared<OrdinaryDamageFactory>();
    std::shared_ptr<ScriptedHitEvents> events = std::make_shared<ScriptedHitEvents>();
    std::shared_ptr<ScriptedAttackClips> clips = std::make_shared<ScriptedAttackClips>();
    std::shared_ptr<CanAttackImpl> attacker = std::make_shared<CanAttackImpl>(
        ordinary, std::make_shared<Persons::Damage::DeathDamagePerHitFactory>(), events, clips);

    // Throws for a clip that was not started instead of reading past the end.
    ScriptedAttackClips::Clip& Clip(std::size_t index) { return *clips->clips.at(index); }

    // An attack still waiting on a clip or a reaction holds the attacker, and the scripted parts hold its waits:
    // ending them lets every attack run out, so nothing outlives the test.
    void TearDown() override {
        // The size is read again on every pass and elements are reached by index, so the loop
        // stays valid if completing a clip resumes code that adds another.
        for (std::size_t i = 0; i < clips->clips.size(); ++i) {
            clips->clips[i]->started.TrySetResult();
            clips->clips[i]->finished.TrySetResult();
        }
        for (std::size_t i = 0; i < events->reactions.size(); ++i) {
            events->reactions[i].TrySetResult();
        }
        // Gives resumed attacks frames to run out in before the base fixture is torn down.
        RunFrames(2);
        EngineFixture::TearDown();
    }
};

TEST_F(CanAttackImplTest, AnUnarmedAttackPlaysItsClipButNeverHits) {
    const auto tasks = attacker->AttackNoHit();
    Clip(0).started.TrySetResult();
    events->Blow();
    events->Dodge();
    // The blow leaves no trace here, while the dodge moment still counts.
    EXPECT_EQ(Of(tasks), (Completed{.started = true, .canBeDodged = true}));
    Clip(0).finished.TrySetResult();
    EXPECT_EQ(Of(tasks), (Completed{.started = true, .canBeDodged = true, .finished = true}));
    EXPECT_EQ(events->rivalHealth, 80);
    EXPECT_TRUE(events->reactions.empty());
}

TEST_F(CanAttackImplTest, WaitingForADodgePlaysAWholeUnarmedAttackAndEndsAtTheDodgeMoment) {
    const auto dodge = attacker->AwaitDodgeAsync();
    // A fatal check, because the next line needs the clip to exist.
    ASSERT_EQ(clips->clips.size(), 1u);
    Clip(0).started.TrySetResult();
    events->Blow();
    EXPECT_FALSE(dodge.IsCompleted());
    events->Dodge();
    // The clip has not finished yet, so the wait ends with the dodge moment and not with the clip.
    EXPECT_TRUE(dodge.IsCompleted());
    EXPECT_EQ(events->rivalHealth, 80);
}

// No dodge event is raised, so the clip's end has to complete that stage; otherwise a waiter would
// hang.
TEST_F(CanAttackImplTest, AClipWithoutADodgeMomentCanBeDodgedWhenItFinishes) {
    const auto tasks = attacker->Attack();
    Clip(0).started.TrySetResult();
    EXPECT_FALSE(tasks.CanBeDodged().IsCompleted());
    Clip(0).finished.TrySetResult();
    EXPECT_TRUE(tasks.CanBeDodged().IsCompleted());
    // An attack given no damage takes it from the ordinary factory, once.
    EXPECT_EQ(ordinary->created, 1);
}

TEST_F(CanAttackImplTest, EveryBlowOfAClipDealsTheDamageButOnlyTheFirstCompletesTheHitStages) {
    const auto tasks = attacker->Attack(std::make_shared<FixedDamage>(15));
    Clip(0).started.TrySetResult();
    events->Blow();
    EXPECT_EQ(Of(tasks), (Completed{.started = true, .hit = true}));
    events->Blow();
    // Both blows count: 80 - 15 - 15 = 50.
    EXPECT_EQ(events->rivalHealth, 50);
    // The later reaction is ended first to show that the hit stages follow the first blow's
    // reaction alone.
    events->reactions[1].TrySetResult();
    EXPECT_FALSE(tasks.HitReactFinished().IsCompleted());
    events->reactions[0].TrySetResult();
    EXPECT_TRUE(tasks.HitReactFinished().IsCompleted());
}

TEST_F(CanAttackImplTest, AKillLeavesTheRivalWithNoHealthAtItsFirstBlow) {
    const auto tasks = attacker->Kill();
    Clip(0).started.TrySetResult();
    events->Blow();
    EXPECT_EQ(events->rivalHealth, 0);
    EXPECT_TRUE(tasks.Hit().IsCompleted());
    // The deadly damage comes from the other factory, so the ordinary one is left alone.
    EXPECT_EQ(ordinary->created, 0);
}

// The end of the clip disarms the controller: health stays at 80 where a blow still armed would
// leave 70.
TEST_F(CanAttackImplTest, AfterTheClipHasFinishedAStrayBlowDealsNothing) {
    const auto tasks = attacker->Attack();
    Clip(0).started.TrySetResult();
    Clip(0).finished.TrySetResult();
    events->Blow();
    EXPECT_EQ(events->rivalHealth, 80);
    EXPECT_FALSE(tasks.Hit().IsCompleted());
}

TEST_F(CanAttackImplTest, ASecondAttackTakesOverCleanlyFromOneStillPlaying) {
    const auto first = attacker->Attack(std::make_shared<FixedDamage>(10));
    Clip(0).started.TrySetResult();
    const auto second = attacker->Attack(std::make_shared<FixedDamage>(25));
    Clip(1).started.TrySetResult();
    // The first clip's end neither disarms the controller nor lets the second attack be dodged.
    Clip(0).finished.TrySetResult();
    EXPECT_FALSE(second.CanBeDodged().IsCompleted());
    events->Blow();
    events->Blow();
    // The second attack's damage applies to both blows: 80 - 25 - 25 = 30. With the first attack's
    // 10 it would be 60.
    EXPECT_EQ(events->rivalHealth, 30);
    events->Dodge();
    events->reactions[0].TrySetResult();
    EXPECT_EQ(Of(second), (Completed{.started = true, .canBeDodged = true, .hit = true, .hitReactFinished = true}));
    // The overtaken attack still reports its clip's end, but the blows and the dodge moment go to
    // the second. Its own clip's end does not complete its dodge stage either, unlike for an
    // attack left undisturbed.
    EXPECT_EQ(Of(first), (Completed{.started = true, .finished = true}));
    // The end of the current clip does disarm, so the third blow leaves the 30 as it is.
    Clip(1).finished.TrySetResult();
    events->Blow();
    EXPECT_EQ(events->rivalHealth, 30);
}

TEST_F(CanAttackImplTest, AnUnarmedAttackStartedDuringAnArmedOneDealsNoDamage) {
    (void)attacker->Attack(std::make_shared<FixedDamage>(10));
    Clip(0).started.TrySetResult();
    // Starting unarmed has to clear the 10 armed by the attack before it, or the blow below would
    // leave 70.
    const auto unarmed = attacker->AttackNoHit();
    Clip(1).started.TrySetResult();
    events->Blow();
    EXPECT_EQ(events->rivalHealth, 80);
    EXPECT_FALSE(unarmed.Hit().IsCompleted());
}

}  // namespace
}  // namespace Kavu::Testing
