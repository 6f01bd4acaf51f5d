/*
 * Runs whole characters, built from state specs and transition tables, to check the path from an
 * engine state change to provider events, awaited tasks and random draws. Entering a state first
 * ends the previous one, then reports the start, which completes the waiting tasks, and after that
 * the groups that list the state draw their next animation. Some tests let the animator drive this
 * frame by frame, others call the provider by hand to isolate one report. Where a draw's result
 * matters, its roll is queued beforehand. Further tests cover tables that cannot draw and waits
 * left behind by a destroyed character.
 */
#include "animation/AnimatorStateProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "animation/IAnimationGroup.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation/NextAnimationParameters.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "platform/animation/NameHash.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::Animations;
using namespace Kavu::Testing::Animations;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Kavu::Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

// The names matter: each begins with a set, IdleSet or RunSet, because a state whose name yields
// no set fails on entry, as the GiantBossAnimatorState test below shows.
#define KAVU_TEST_CHARACTER_STATE(X) \
    X(IdleSet) X(IdleSetIdle) X(IdleSetWalk) X(RunSet) X(RunSetRun) X(RunSetSprint) X(RunSetStop)
KAVU_HASH_ENUM(ProvidedState, KAVU_TEST_CHARACTER_STATE);
using S = ProvidedState;
using Param = AnimatorParameter;

// Takes its pointers by value so that the coroutine frame keeps both objects while it is
// suspended. The draw is read directly after the wait, with no further suspension, so the result
// is what the selector held at the moment of resumption.
Async::Task<NextAnimationParameters<S>> DrawSeenAtStart(std::shared_ptr<IAnimatorStateAwaiter<S>> awaiter,
                                                        std::shared_ptr<IAnimationSelector<S>> selector, S state) {
    co_await awaiter->AwaitForStateStart(state);
    NextAnimationParameters<S> next{S{}, 0};
    selector->TryGetNextAnimation(next);
    co_return next;
}

// Marks that it got past its wait; the witness lives as long as its frame.
Async::Task<> Reach(Async::Task<> wait, std::shared_ptr<std::vector<std::string>> reached, std::string name,
                    std::shared_ptr<int> witness) {
    // Touches the parameter merely to mark it as used; its copy in the coroutine frame is what
    // counts, since a weak pointer to it tells when the frame is destroyed.
    static_cast<void>(witness);
    co_await wait;
    reached->push_back(name);
}

class AnimatorStateProviderTest : public Kavu::Testing::EngineFixture {
protected:
    // Turns a wanted roll from 1 to 100 into a fraction, aimed at the middle of its hundredth so
    // that float rounding cannot tip it into a neighbour: Roll(10) is 0.095 and is drawn as 10.
    static float Roll(std::int32_t roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

    template <class T = S>
    Character<T> Make(std::vector<StateSpec> states, CharacterTables<T> tables) {
        auto character = MakeCharacter<T>(Engine(), states, std::move(tables));
        provider = nullptr;
        return character;
    }

    // Journals the provider's three events: "started IdleSetIdle".
    template <class T>
    void Listen(IAnimatorStateProvider<T>& stateProvider) {
        const auto write = [this](const char* what) {
            return [this, what](T state) {
                journal.push_back(fmt::format("{} {}", what, Kavu::Platform::Text::EnumName(state)));
            };
        };
        stateProvider.StateStarted().Subscribe(write("started"));
        stateProvider.StateAnimationFinished().Subscribe(write("animation finished"));
        stateProvider.StateFinished().Subscribe(write("finished"));
    }

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::shared_ptr<IAnimatorStateProvider<S>> provider;
};

TEST_F(AnimatorStateProviderTest, StartsFinishesAndEndsComeInTheBehavioursOrderAndAResumedAwaiterReadsTheEarlierDraw) {
    // Roll 10 falls below the upper bound 51 of the row to IdleSetWalk, and 90 lies above the
    // lower bound 50 of the row to RunSetRun, so each roll fits one row. The first is drawn before
    // the group plays, the second after IdleSetWalk has started.
    QueueRandom({Roll(10), Roll(90)});
    const auto hero = Make(
        {{.name = "IdleSetIdle"}, {.name = "IdleSetWalk"}, {.name = "RunSetRun"}},
        {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::IdleSetWalk, .upper = 51},
                  {.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun, .lower = 50}},
         .groups = {
             {.source = S::IdleSetIdle, .parameter = Param::Run, .destinations = {S::IdleSetWalk, S::RunSetRun}}}});
    const auto states = hero.Get<IAnimatorStateProvider<S>>();
    Listen(*states);
    float finishedAt = 0.0f;
    states->StateAnimationFinished().Subscribe([&](S) { finishedAt = hero.animator->CurrentState().normalizedTime; });
    const auto animator = hero.Get<IKavuAnimator<S>>();
    animator->SetEnabled(true);
    RunFrames(90);
    EXPECT_EQ(Take(), (std::vector<std::string>{"started IdleSetIdle", "animation finished IdleSetIdle"}));
    // The finish is reported during the animation, at the first update that reaches 0.8 of it, so
    // the time read in the handler may overshoot by a frame's step.
    EXPECT_GE(finishedAt, 0.8f);
    EXPECT_LT(finishedAt, 0.815f);

    // The group plays its draw; the awaiter resumed by that start still reads it, the re-draw comes after.
    const auto selector = hero.Get<IAnimationSelectorProvider<S>>()->GetAnimationSelector(S::IdleSetIdle, Param::Run);
    // The wait must be in place before the group plays; this order lets the coroutine resume
    // inside the start report, ahead of the re-draw.
    const auto seen = DrawSeenAtStart(hero.Get<IAnimatorStateAwaiter<S>>(), selector, S::IdleSetWalk);
    const auto walk = hero.Groups().at(0)->StartAnimation(false);
    EXPECT_EQ(walk->State(), S::IdleSetWalk);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"finished IdleSetIdle", "started IdleSetWalk"}));
    EXPECT_TRUE(walk->Started().IsCompleted());
    ASSERT_TRUE(seen.IsCompleted());
    EXPECT_EQ(seen.Result(), (NextAnimationParameters<S>{S::IdleSetWalk, 10}));
    NextAnimationParameters<S> next{S{}, 0};
    ASSERT_TRUE(selector->TryGetNextAnimation(next));
    EXPECT_EQ(next, (NextAnimationParameters<S>{S::RunSetRun, 90}));

    // Left at half: its end at the next entry, its animation's finish only at its exit, when the blend is over.
    RunFrames(49);
    const auto run = animator->CrossFade(S::RunSetRun, false);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"finished IdleSetWalk", "started RunSetRun"}));
    EXPECT_TRUE(run->Started().IsCompleted());
    // The state being left keeps playing while the blend runs, so its Finished task stays open
    // although the new state has already been reported as started. The 25 frames below outlast the
    // blend.
    EXPECT_FALSE(walk->Finished().IsCompleted());
    RunFrames(25);
    EXPECT_EQ(Take(), (std::vector<std::string>{"animation finished IdleSetWalk"}));
    EXPECT_TRUE(walk->Finished().IsCompleted());
}

TEST_F(AnimatorStateProviderTest, AStateWithoutASetFailsEachUpdateAndNeitherStartsNorDrawsNorCompletesItsWaits) {
    using G = GiantBossAnimatorState;
    // Block carries no set in its name, yet a row leads into it and a group lists it, so a start
    // would have drawn and completed the wait. That makes the zero draws and open tasks below
    // evidence that no start was reported.
    const auto giant = Make<G>(
        {{.name = "AttackFightSet"}, {.name = "Block"}},
        {.rows = {{.source = G::AttackFightSet, .parameter = AnimatorParameter::Fight, .destination = G::Block}},
         .groups = {{.source = G::AttackFightSet, .parameter = AnimatorParameter::Fight, .destinations = {G::Block}}}});
    const auto states = giant.Get<IAnimatorStateProvider<G>>();
    Listen(*states);
    const auto animator = giant.Get<IKavuAnimator<G>>();
    animator->SetEnabled(true);
    RunFrames(1);
    int draws = 0;
    giant.Get<IAnimationSelectorProvider<G>>()
        ->GetAnimationSelector(G::AttackFightSet, AnimatorParameter::Fight)
        ->NextAnimationSelected()
        .Subscribe([&](G) { ++draws; });
    const auto awaited = giant.Get<IAnimatorStateAwaiter<G>>()->AwaitForStateStart(G::Block);
    const auto block = animator->Play(G::Block);
    RunFrames(3);
    // One line per update: the state is tried again in each of the three frames, and a failure
    // does not stop the updates after it.
    for (int update = 0; update < 3; ++update) {
        ExpectErrorLine(
            "Exception in OnStateUpdated of HeroScene/Hero (Behavior<GiantBossAnimatorState>): "
            "KavuException: Bad state name\nstate: Block\nTAnimatorSet: GiantBossAnimatorState\n");
    }
    // The old state is ended as usual, at the entry and then at its exit; just the start of Block
    // is missing, because its set cannot be resolved.
    EXPECT_EQ(Take(), (std::vector<std::string>{"started AttackFightSet", "finished AttackFightSet",
                                                "animation finished AttackFightSet"}));
    EXPECT_EQ(draws, 0);
    EXPECT_FALSE(block->Started().IsCompleted());
    EXPECT_FALSE(awaited.IsCompleted());
}

TEST_F(AnimatorStateProviderTest, AfterAStartExactlyTheGroupsListingItUnderAParameterOfARowIntoItDrawOncePerRow) {
    const auto hero = Make(
        {{.name = "IdleSetIdle"}},
        {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun},
                  {.source = S::IdleSetWalk, .parameter = Param::Run, .destination = S::RunSetRun},
                  {.source = S::IdleSetIdle, .parameter = Param::Jump, .destination = S::RunSetSprint, .upper = 51},
                  {.source = S::IdleSetIdle, .parameter = Param::Jump, .destination = S::RunSetRun, .lower = 50},
                  {.source = S::RunSetStop, .parameter = Param::Run, .destination = S::IdleSetIdle}},
         .groups = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destinations = {S::RunSetRun}},
                    {.source = S::IdleSetWalk, .parameter = Param::Run, .destinations = {S::RunSetRun}},
                    // Its pair leads into RunSetRun, but the group does not list it.
                    {.source = S::IdleSetIdle, .parameter = Param::Jump, .destinations = {S::RunSetSprint}},
                    {.source = S::RunSetStop, .parameter = Param::Run, .destinations = {S::IdleSetIdle}}}});
    const auto groups = hero.Groups();
    // Before the first frame the groups have no transitions yet, so playing or re-selecting
    // throws; the frame run below is what makes them usable.
    ExpectKavuException([&] { groups[0]->StartAnimation(false); }, "No transitions for AnimationGroup",
                        {"TAnimatorState", "sourceState", "parameter"});
    EXPECT_THROW(groups[0]->SelectNextAnimation(), Eng::InvalidOperationError);
    RunFrames(1);

    const auto selectors = hero.Get<IAnimationSelectorProvider<S>>();
    std::vector<std::shared_ptr<IAnimationSelector<S>>> selected;
    std::vector<int> draws(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        selected.push_back(selectors->GetAnimationSelector(groups[i]->SourceState(), groups[i]->Key()));
        // The index is captured by value because the handler outlives its loop pass, while draws
        // is captured by reference, so the same vector must stay in use and is reset in place with
        // assign.
        selected.back()->NextAnimationSelected().Subscribe([&draws, i](S) { ++draws[i]; });
    }
    const auto drawn = [&](std::size_t i) {
        NextAnimationParameters<S> next{S{}, 0};
        selected[i]->TryGetNextAnimation(next);
        return next.NextAnimationSelectionRandomValue();
    };
    const auto states = hero.Get<IAnimatorStateProvider<S>>();

    // Two rows lead into RunSetRun by Run and one by Jump: the Run groups ending there draw twice, in group order,
    // and the second draw stands.
    QueueRandom({Roll(11), Roll(12), Roll(13), Roll(14)});
    // The first Run row makes groups 0 and 1 take 11 and 12, the second makes them take 13 and 14,
    // which is why 13 and 14 remain. The Jump row adds nothing, because group 2 lists RunSetSprint
    // alone.
    states->StartState(S::RunSetRun);
    EXPECT_EQ(draws, (std::vector<int>{2, 2, 0, 0}));
    EXPECT_EQ(drawn(0), 13);
    EXPECT_EQ(drawn(1), 14);

    draws.assign(groups.size(), 0);
    // The sole row into IdleSetIdle comes from RunSetStop by Run, and group 3 is the one Run group
    // that lists it, hence one draw. No row leads into IdleSetWalk, so its start below draws
    // nothing.
    states->StartState(S::IdleSetIdle);
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 0, 1}));
    draws.assign(groups.size(), 0);
    states->StartState(S::IdleSetWalk);
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 0, 0}));

    // Playing a draw does not use it up.
    const auto first = groups[2]->StartAnimation(false);
    const auto second = groups[2]->StartAnimation(true);
    EXPECT_EQ(first->State(), second->State());
}

TEST_F(AnimatorStateProviderTest, TheScopeFailsToBuildOrStartOnRowsThatCannotDraw) {
    struct Case {
        const char* name;
        CharacterTables<S> tables;
        // Tells when the tables are caught: 0 means while the scope is being built, 1 means when
        // it starts up in the first frame.
        int framesToFailure;
        std::string error;
    };
    // In the first case the upper bound is exclusive and the lowest roll is 1, so a bound of 1
    // admits no roll and the queued 37 finds no row.
    const std::vector<Case> cases{
        {.name = "only rows that accept no roll",
         .tables =
             {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun, .upper = 1},
                       {.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::IdleSetWalk, .upper = 1}},
              .groups = {{.source = S::IdleSetIdle,
                          .parameter = Param::Run,
                          .destinations = {S::RunSetRun, S::IdleSetWalk}}}},
         .framesToFailure = 0,
         .error =
             "Cannot get next state by random value\nTAnimatorState: ProvidedState\nrandomValue: 37\nparameter: Run\n"},
        {.name = "a group whose pair has no row",
         .tables = {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun}},
                    .groups = {{.source = S::IdleSetIdle, .parameter = Param::Jump, .destinations = {S::RunSetRun}}}},
         .framesToFailure = 1,
         .error =
             "Cannot get animation selector for parameter\nTAnimatorState: ProvidedState\nsourceState: IdleSetIdle\n"
             "parameter: Jump\n"},
        {.name = "no rows", .tables = {}, .framesToFailure = 0, .error = "Argument cannot be null or empty\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QueueRandom({Roll(37)});
        const auto hero = Make({{.name = "IdleSetIdle"}}, testCase.tables);
        // A scope that failed to build never binds its behaviours; its animator must not run them.
        hero.animator->SetEnabled(false);
        RunFrames(testCase.framesToFailure);
        ExpectErrorLine(testCase.error);
        if (testCase.tables.rows.empty()) {
            EXPECT_NE(ErrorLines().back().find("argumentName: transitionThresholds"), std::string::npos);
        }
        Eng::Destroy(hero.object);
        RunFrames(1);
    }
}

TEST_F(AnimatorStateProviderTest, AwaitersWaitForTheNextStartOrFinishAndACancelledTokenEndsAtAnyFinishReport) {
    const auto hero =
        Make({{.name = "IdleSetIdle"}},
             {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun}}});
    const auto states = hero.Get<IAnimatorStateProvider<S>>();
    const auto awaiter = hero.Get<IAnimatorStateAwaiter<S>>();
    Listen(*states);
    states->StartState(S::IdleSetIdle);
    RunFrames(50);
    // The state started 50 frames earlier and is still current, so a wait for it is over at once;
    // the start need not be reported again.
    EXPECT_TRUE(awaiter->AwaitForStateStart(S::IdleSetIdle).IsCompleted());

    const auto walk = awaiter->AwaitForStateStart(S::IdleSetWalk);
    states->StartState(S::RunSetRun);
    EXPECT_FALSE(walk.IsCompleted());
    states->StartState(S::IdleSetWalk);
    EXPECT_TRUE(walk.IsCompletedSuccessfully());

    // Two entries without a start between them: the second has no previous state to end.
    Take();
    states->TryFirePreviousStateFinishedEvent();
    states->TryFirePreviousStateFinishedEvent();
    EXPECT_EQ(Take(), (std::vector<std::string>{"finished IdleSetWalk"}));

    Async::CancellationSource cancellation;
    const auto any = awaiter->AwaitForAnyStateAnimationFinish({S::IdleSetIdle, S::IdleSetWalk}, cancellation.Token());
    const auto one = awaiter->AwaitForStateAnimationFinish(S::IdleSetWalk);
    // Cancelling on its own leaves the wait open, even after three frames. The token takes effect
    // when a finish is reported, whatever the state: RunSetRun is not in the list, yet its report
    // ends the wait as cancelled.
    cancellation.Cancel();
    RunFrames(3);
    EXPECT_FALSE(any.IsCompleted());
    states->FinishAnimation(S::RunSetRun);
    EXPECT_TRUE(any.IsCanceled());
    EXPECT_FALSE(one.IsCompleted());
    states->FinishAnimation(S::IdleSetWalk);
    EXPECT_TRUE(one.IsCompletedSuccessfully());
    EXPECT_TRUE(any.IsCanceled());
    Take();
    // FinishAnimation reports again for a state already finished, in contrast to
    // TryFirePreviousStateFinishedEvent, which has nothing left to report on its second call.
    states->FinishAnimation(S::IdleSetWalk);
    EXPECT_EQ(Take(), (std::vector<std::string>{"animation finished IdleSetWalk"}));
}

TEST_F(AnimatorStateProviderTest, ADestroyedScopeDropsItsWaitsWithinAFrameAndNoWaitingCoroutineGoesOn) {
    const auto hero =
        Make({{.name = "IdleSetIdle"}},
             {.rows = {{.source = S::IdleSetIdle, .parameter = Param::Run, .destination = S::RunSetRun}}});
    const auto awaiter = hero.Get<IAnimatorStateAwaiter<S>>();
    const auto reached = std::make_shared<std::vector<std::string>>();
    auto witness = std::make_shared<int>(0);
    const std::weak_ptr<int> frames = witness;
    Async::CancellationSource cancellation;
    std::vector<Async::Task<>> waits{
        Reach(awaiter->AwaitForStateStart(S::RunSetRun), reached, "start", witness),
        Reach(awaiter->AwaitForAnyStateAnimationFinish({S::RunSetRun}, cancellation.Token()), reached, "finish",
              witness),
        Reach(hero.Get<IAnimatorSetTransitionProvider<S>>()->AwaitHasCurrentStateAsync(), reached, "first state",
              witness),
        Reach(hero.Get<IKavuAnimator<S>>()->CrossFade(S::RunSetRun, false)->Started(), reached, "cross-fade", witness)};
    // From here the copies in the four coroutine frames are the sole owners, so the weak pointer
    // expires when the last of those frames is gone.
    witness.reset();
    for (auto& wait : waits) {
        wait.Forget();
    }
    RunFrames(2);
    EXPECT_FALSE(frames.expired());

    Eng::Destroy(hero.object);
    RunFrames(2);
    EXPECT_TRUE(reached->empty());
    // The task objects in waits are still alive at this point, so holding a task does not keep its
    // coroutine frame, and none of the four got as far as its push_back.
    EXPECT_TRUE(frames.expired());
    EXPECT_TRUE(waits[2].IsCanceled());
}

}  // namespace
