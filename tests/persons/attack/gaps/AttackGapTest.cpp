/*
 * Checks how an attack decides that the rival is near enough to start. A selector names the next
 * animation state, the clip table turns it into a clip, and the records give that clip's delay,
 * gap and hit place. Gap providers make an interval of these, widened by the speeds of both
 * persons in the velocity form, and an awaiter compares it with the gap to the rival. All tests
 * work on the fixture's one selector, record list, velocity and rival, and a variant must be
 * chosen before a provider is created.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/instances/ReachedFunc.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
#include "persons/attack/gaps/AttackGapAwaiterFactory.h"
#include "persons/attack/gaps/AttackGapProvider.h"
#include "persons/attack/gaps/FightingAttackGapAwaiterFactory.h"
#include "persons/attack/gaps/NoVelocityAttackGapProvider.h"
#include "persons/attack/parameters/AttackAnimationParametersProvider.h"
#include "platform/engine/Event.h"
#include "tests/persons/health/hits/HitFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/PersonStub.h"

namespace {

namespace Gaps = Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps;
namespace Parameters = Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters;
namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::DI::Instances::ReachedFunc;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using Kavu::Testing::AttackAnimationClip;
using Kavu::Testing::TestAttackParameters;
using Next = Kavu::Brask::Core::Animations::NextAnimationParameters<PlayerAnimatorState>;

// The Attack selector of one set: the test chooses the next variant; every choice is announced.
class ScriptedSelector : public virtual Kavu::Brask::Core::Animations::IAnimationSelector<PlayerAnimatorState>,
                         public virtual Eng::Managed {
public:
    Eng::EventView<PlayerAnimatorState> NextAnimationSelected() override { return Eng::EventView(_selected); }
    // A request to select changes nothing, so the variant stays as it is until the next Choose.
    void SelectNextAnimation(AnimatorParameter) override {}
    // Returns false and leaves the argument untouched until Choose has been called once. The
    // failure test relies on this to get a set without a next animation.
    bool TryGetNextAnimation(Next& next) const override {
        if (!_next) {
            return false;
        }
        next = *_next;
        return true;
    }

    // The variant is stored before the event is raised, so a listener that responds by calling
    // TryGetNextAnimation reads the new one and not its predecessor.
    void Choose(PlayerAnimatorState state) {
        _next = Next(state, 0);
        _selected.Raise(state);
    }
    // Shows from outside whether a provider is still subscribed, which the tests check after a
    // provider is released and after a failed creation.
    bool HasListeners() const { return _selected.HasSubscribers(); }

private:
    std::optional<Next> _next;
    Eng::Event<PlayerAnimatorState> _selected;
};

class Selectors : public virtual Kavu::Brask::Core::Animations::IAnimationSelectorProvider<PlayerAnimatorState>,
                  public virtual Eng::Managed {
public:
    std::shared_ptr<Kavu::Brask::Core::Animations::IAnimationSelector<PlayerAnimatorState>> GetAnimationSelector(
        PlayerAnimatorState sourceState, AnimatorParameter parameter) const override {
        // These expectations report a wrong parameter or set as a test failure but do not stop the
        // call; the selector is returned either way.
        EXPECT_EQ(parameter, AnimatorParameter::Attack);
        EXPECT_EQ(sourceState, PlayerAnimatorState::AttackFightSet);
        return selector;
    }

    std::shared_ptr<ScriptedSelector> selector = std::make_shared<ScriptedSelector>();
};

class Clips
    : public virtual Kavu::Brask::Core::Animations::Overrides::IAttackAnimationClipProvider<PlayerAnimatorState>,
      public virtual Eng::Managed {
public:
    AttackAnimationClip GetClip(PlayerAnimatorState state) override {
        const auto found = clips.find(state);
        if (found == clips.end()) {
            throw Kavu::Brask::Core::Utils::Logs::KavuException("Cannot find clip for the state")
                .SetData("state", state);
        }
        return found->second;
    }

    // The uppercut state maps to PunchSuper, a clip for which the scope holds no record, so its
    // lookup passes this table and fails one step later. AttackFightSetPunchBody is left out
    // altogether and fails here.
    std::map<PlayerAnimatorState, AttackAnimationClip> clips{
        {PlayerAnimatorState::AttackFightSetKickHigh, AttackAnimationClip::KickHigh},
        {PlayerAnimatorState::AttackFightSetKickLow, AttackAnimationClip::KickLow},
        {PlayerAnimatorState::AttackFightSetPunchUppercut, AttackAnimationClip::PunchSuper}};
};

class ScopeRecords
    : public virtual Kavu::Brask::Core::DI::Enumerable::IEnumerableLazyResolver<Parameters::IAttackParameters>,
      public virtual Eng::Managed {
public:
    std::vector<std::shared_ptr<Parameters::IAttackParameters>> Resolve() override {
        ++resolves;
        return records;
    }

    // The two delays differ in a way that matters: with 0.15 the speeds of both persons widen the
    // gap, while with 0.0 they cannot, whatever their values.
    std::vector<std::shared_ptr<Parameters::IAttackParameters>> records{
        std::make_shared<TestAttackParameters>(TestAttackParameters::Row{
            .key = AttackAnimationClip::KickHigh, .delay = 0.15f, .gap = 1.3f, .place = Hits::HitPlace::Head}),
        std::make_shared<TestAttackParameters>(TestAttackParameters::Row{
            .key = AttackAnimationClip::KickLow, .delay = 0.0f, .gap = 0.9f, .place = Hits::HitPlace::Legs})};
    int resolves = 0;
};

// Velocity and distance are plain fields, so a test can move the rival between two checks without
// a path or a running frame.
class Rival : public Kavu::Testing::PersonStub {
public:
    float Velocity() const override { return velocity; }
    float Distance() const override { return distance; }

    float velocity = 0.0f;
    float distance = 0.0f;
};

class AttackGapTest : public Kavu::Testing::EngineFixture {
protected:
    using Provider = Parameters::AttackAnimationParametersProvider<PlayerAnimatorState>;

    // Each call creates a new provider that subscribes to the selector, and it throws if no
    // variant has been chosen yet.
    std::shared_ptr<Gaps::NoVelocityAttackGapProvider<PlayerAnimatorState>> NoVelocity() {
        return Gaps::NoVelocityAttackGapProvider<PlayerAnimatorState>::Create(*selectors, parameters,
                                                                              PlayerAnimatorState::AttackFightSet);
    }

    ReachedFunc<Kavu::Brask::Gameplay::Items::Persons::PathItems::IPerson> RivalFunc() {
        // The lambda reads the rival member at the time it is called, not when the function object
        // is made. It captures this, so the result must not outlive the fixture.
        return ReachedFunc<Kavu::Brask::Gameplay::Items::Persons::PathItems::IPerson>([this] { return rival; });
    }

    // The members below are initialized in the order they are declared, and later ones take
    // earlier ones as arguments: parameters needs records, gapAwaiter needs velocity and distance,
    // factory needs nearly all of them. Moving one above what it uses would pass a pointer that is
    // not yet constructed.
    std::shared_ptr<Selectors> selectors = std::make_shared<Selectors>();
    std::shared_ptr<ScopeRecords> records = std::make_shared<ScopeRecords>();
    std::shared_ptr<Provider> parameters = std::make_shared<Provider>(std::make_shared<Clips>(), records);
    std::shared_ptr<Kavu::Brask::Gameplay::VelocityProvider> velocity =
        std::make_shared<Kavu::Brask::Gameplay::VelocityProvider>();
    // No test sets the attacker's own distance, so the rival's distance can be read as the gap
    // itself.
    std::shared_ptr<Kavu::Brask::Gameplay::DistanceProvider> distance =
        std::make_shared<Kavu::Brask::Gameplay::DistanceProvider>();
    std::shared_ptr<Kavu::Brask::Gameplay::Gaps::GapAwaiter> gapAwaiter =
        std::make_shared<Kavu::Brask::Gameplay::Gaps::GapAwaiter>(
            std::make_shared<Kavu::Brask::Gameplay::Gaps::GapCalculatorImpl>(velocity, distance));
    std::shared_ptr<Rival> rival = std::make_shared<Rival>();
    std::shared_ptr<Gaps::AttackGapAwaiterFactory<PlayerAnimatorState>> factory =
        std::make_shared<Gaps::AttackGapAwaiterFactory<PlayerAnimatorState>>(selectors, parameters, gapAwaiter,
                                                                             RivalFunc(), velocity);
};

TEST_F(AttackGapTest, WithoutVelocitiesTheAttackStartsOnceTheRivalIsAtMostItsGapAhead) {
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickHigh);
    const auto interval = NoVelocity()->GetAttackGapInterval();
    EXPECT_EQ(interval->MaxValue(), 1.3f);
    // The lower end is derived from the upper one by taking off 1000, here 1.3 - 1000 = -998.7, so
    // a rival who is already behind the attacker still matches.
    EXPECT_EQ(interval->MinValue(), 1.3f - 1000.0f);
    struct Row {
        float gap;
        bool matches;
    };
    // The rows probe both ends. The upper bound is included, as 1.3 matches and 1.31 does not; the
    // lower bound is excluded, as exactly 1.3 - 1000 does not match.
    for (const auto& row :
         {Row{.gap = 1.3f, .matches = true}, Row{.gap = 1.31f, .matches = false}, Row{.gap = 0.0f, .matches = true},
          Row{.gap = -5.0f, .matches = true}, Row{.gap = 1.3f - 1000.0f, .matches = false}}) {
        SCOPED_TRACE(row.gap);
        EXPECT_EQ(interval->IsMatch(row.gap), row.matches);
        // The same gap is tested a second time through an awaiter from the factory, which has to
        // work it out from the rival's distance and must agree with the bare interval.
        rival->distance = row.gap;
        EXPECT_EQ(factory->CreateNoVelocity(PlayerAnimatorState::AttackFightSet)->IsGapMatch(*rival), row.matches);
    }
}

TEST_F(AttackGapTest, VelocitiesWidenTheBoundByWhatBothCoverUntilTheHitInSinglePrecision) {
    struct Row {
        PlayerAnimatorState next;
        float own;
        float rival;
        float bound;
    };
    // The bound is (own speed - rival speed) * delay + gap. In the first row the rival comes
    // closer at -3, so 5 - (-3) = 8, 8 * 0.15 = 1.2 and 1.2 + 1.3 = 2.5. Standing still leaves
    // 1.3, and the low kick with its zero delay stays at 0.9 despite the same speeds.
    for (const auto& row :
         {Row{.next = PlayerAnimatorState::AttackFightSetKickHigh,
         .own = 5.0f,
         .rival = -3.0f,
         .bound = (5.0f + 3.0f) * 0.15f + 1.3f},
          Row{.next = PlayerAnimatorState::AttackFightSetKickHigh, .own = 0.0f, .rival = 0.0f, .bound = 1.3f},
          Row{.next = PlayerAnimatorState::AttackFightSetKickLow, .own = 5.0f, .rival = -3.0f, .bound = 0.9f}}) {
        SCOPED_TRACE(row.bound);
        selectors->selector->Choose(row.next);
        velocity->SetVelocity(row.own);
        rival->velocity = row.rival;
        const auto interval = Gaps::AttackGapProvider(RivalFunc(), velocity, NoVelocity()).GetAttackGapInterval();
        // The comparison has no tolerance. The provider must calculate in float and in the order
        // written in the rows, since double precision or another grouping may round the last bit
        // differently.
        EXPECT_EQ(interval->MaxValue(), row.bound);
        EXPECT_EQ(interval->MinValue(), row.bound - 1000.0f);
    }
    // Ties the formula to the plain 2.5 that the tests below use as the rival's distance.
    EXPECT_FLOAT_EQ((5.0f + 3.0f) * 0.15f + 1.3f, 2.5f);
}

TEST_F(AttackGapTest, TheProviderFollowsTheSelectorUntilItGoes) {
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickHigh);
    auto provider = NoVelocity();
    EXPECT_EQ(provider->NextAttackParameters()->Key(), AttackAnimationClip::KickHigh);
    // The same provider object must now answer with the low kick: it learns of the change through
    // the selector's event and is not created again.
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickLow);
    EXPECT_EQ(provider->NextAttackParameters()->Key(), AttackAnimationClip::KickLow);
    EXPECT_TRUE(selectors->selector->HasListeners());
    // Dropping the last reference must also end the subscription, or the selector would keep a
    // listener for a provider that nobody uses. This is why the variable is not const.
    provider.reset();
    EXPECT_FALSE(selectors->selector->HasListeners());
}

TEST_F(AttackGapTest, AnAwaiterKeepsTheIntervalAndHitPlacesItWasMadeWith) {
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickHigh);
    velocity->SetVelocity(5.0f);
    rival->velocity = -3.0f;
    const auto awaiter = factory->Create(PlayerAnimatorState::AttackFightSet);
    // The rival speeds up: a new awaiter sees it, the old one does not.
    rival->velocity = -20.0f;
    // The awaiter was made at speeds 5 and -3, so its upper bound is 2.5, and this distance lies
    // exactly on that included end.
    rival->distance = 2.5f;
    EXPECT_TRUE(awaiter->IsGapMatch(*rival));
    rival->distance = 3.0f;
    EXPECT_FALSE(awaiter->IsGapMatch(*rival));
    // At the rival's new speed the bound is (5 + 20) * 0.15 + 1.3 = 5.05, so a new awaiter accepts
    // the 3.0 that the old one has just refused.
    EXPECT_TRUE(factory->Create(PlayerAnimatorState::AttackFightSet)->IsGapMatch(*rival));

    // The selector chooses a low kick while the old awaiter waits: it still answers for the high one.
    rival->distance = 10.0f;
    const auto wait = awaiter->AwaitGapAsync(rival);
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickLow);
    // At a distance of 10 the wait must outlast several frames, and the change of variant alone
    // must not end it.
    RunFrames(3);
    EXPECT_FALSE(wait.IsCompleted());
    // 2.0 lies beyond the low kick's bound of 0.9 but within the 2.5 fixed at creation. That the
    // wait ends here shows the old interval is still in force.
    rival->distance = 2.0f;
    const auto hitPlaces = Await(wait, 100);
    EXPECT_EQ(hitPlaces->HitPlace(), Hits::HitPlace::Head);
    EXPECT_EQ(hitPlaces->HitPlaceToDodge(), Hits::HitPlace::Head);
}

class FightingSet : public virtual Kavu::Brask::Core::Animations::Presenters::IAnimatorSetProvider<PlayerAnimatorState>,
                    public virtual Eng::Managed {
public:
    PlayerAnimatorState GetAttackFightingSet() override {
        ++asks;
        return PlayerAnimatorState::AttackFightSet;
    }
    int asks = 0;
};

TEST_F(AttackGapTest, TheFightsFactoryAsksForTheFightingSetOnEveryCallAndUsesVelocities) {
    const auto sets = std::make_shared<FightingSet>();
    const auto fighting = std::make_shared<Gaps::FightingAttackGapAwaiterFactory<PlayerAnimatorState>>(factory, sets);
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickHigh);
    velocity->SetVelocity(5.0f);
    rival->velocity = -3.0f;
    rival->distance = 2.5f;
    // Without velocities the bound would be 1.3 and a rival at 2.5 would be refused, so this match
    // shows that the fight's factory takes the velocity form.
    EXPECT_TRUE(fighting->Create()->IsGapMatch(*rival));
    const auto wait = fighting->AwaitGapAsync(rival);
    // The gap already matches when the wait begins, so the task is finished on return and no frame
    // is run.
    EXPECT_TRUE(wait.IsCompleted());
    // One question comes from Create and one from AwaitGapAsync. A factory that remembered the set
    // after the first call would leave the count at 1.
    EXPECT_EQ(sets->asks, 2);
}

TEST_F(AttackGapTest, FailuresKeepTheirDataInOrder) {
    // No variant chosen yet.
    auto data = Kavu::Testing::ExpectKavuException([&] { static_cast<void>(NoVelocity()); }, "Next animation not found",
                                                   {"TAnimatorState", "AttackSet"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "TAnimatorState"), "PlayerAnimatorState");
    EXPECT_EQ(Kavu::Testing::DataValue(data, "AttackSet"), "AttackFightSet");
    // A creation that fails must not leave a subscription behind on the selector.
    EXPECT_FALSE(selectors->selector->HasListeners());

    Kavu::Testing::ExpectKavuException(
        [&] {
            // This state has no entry in the clip table, so the table's own exception comes
            // through with the state as its only expected datum.
            static_cast<void>(parameters->GetAttackAnimationParameters(PlayerAnimatorState::AttackFightSetPunchBody));
        },
        "Cannot find clip for the state", {"state"});
    data = Kavu::Testing::ExpectKavuException(
        [&] {
            // Here the clip is found but no record has it as key. The exception names the state
            // that was asked for, not the clip it was mapped to.
            static_cast<void>(
                parameters->GetAttackAnimationParameters(PlayerAnimatorState::AttackFightSetPunchUppercut));
        },
        "No attack animation parameters for state", {"state", "TAnimatorState"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "state"), "AttackFightSetPunchUppercut");
    EXPECT_EQ(Kavu::Testing::DataValue(data, "TAnimatorState"), "PlayerAnimatorState");
    data = Kavu::Testing::ExpectKavuException(
        [&] { static_cast<void>(parameters->GetAttackAnimationParameters(AttackAnimationClip::Uppercut)); },
        "No attack animation parameters for clip", {"clip"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "clip"), "Uppercut");
    // The lookup by clip does not need the state table, and it still succeeds after three failed
    // lookups on the same provider.
    EXPECT_EQ(parameters->GetAttackAnimationParameters(AttackAnimationClip::KickLow)->HitPlace(), Hits::HitPlace::Legs);
    // The records are gathered once, at the first lookup.
    EXPECT_EQ(records->resolves, 1);

    // The velocity form reads the rival when it is made, so an owner that has reached nothing fails at the call.
    selectors->selector->Choose(PlayerAnimatorState::AttackFightSetKickHigh);
    // This factory shares everything with the fixture's own except the function that reaches the
    // rival, which throws in place of returning a person.
    const auto alone = std::make_shared<Gaps::AttackGapAwaiterFactory<PlayerAnimatorState>>(
        selectors, parameters, gapAwaiter,
        ReachedFunc<Kavu::Brask::Gameplay::Items::Persons::PathItems::IPerson>(
            []() -> std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::PathItems::IPerson> {
                throw Kavu::Brask::Core::Utils::Logs::KavuException("Reached instance is not set")
                    .SetData("Origin", "Player")
                    .SetData("Type", "IPerson");
            }),
        velocity);
    Kavu::Testing::ExpectKavuException(
        [&] { static_cast<void>(alone->AwaitGapAsync(PlayerAnimatorState::AttackFightSet, rival)); },
        "Reached instance is not set", {"Origin", "Type"});
    // The form without velocities never calls the throwing function. The rival still stands at its
    // initial distance 0, within the bound of 1.3, so the wait is finished at once.
    EXPECT_TRUE(alone->AwaitGapNoVelocityAsync(PlayerAnimatorState::AttackFightSet, rival).IsCompleted());
}

}  // namespace
