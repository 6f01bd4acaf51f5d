/*
 * Checks the wrapper that turns typed states and parameters into commands on an engine animator. A
 * command's start and finish tasks are completed by later reports for its state, which the tests
 * send by hand through the Notify methods, so no clip has to play. The engine's event log shows
 * what reached the animator and in which order. Disposal is tested both directly and through
 * destroying a container scope, and coroutines still waiting on a command must then be released.
 */
#include "animation/KavuAnimator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/animation/ScriptedAnimator.h"

namespace {

namespace PlatformAnimation = Kavu::Platform::Animation;
namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Animations::IAnimationBehavior;
using Kavu::Brask::Core::Animations::IAnimatorStateProvider;
using Kavu::Brask::Core::Animations::KavuAnimator;
using Kavu::Brask::Core::Animations::KavuNoRootMotionAnimator;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;

#define KAVU_TEST_ANIMATOR_STATE(X) X(A) X(B)
KAVU_HASH_ENUM(TestState, KAVU_TEST_ANIMATOR_STATE);

constexpr auto RunPulse = AnimatorParameter::Run;

// Records the hold request in the same engine log that receives the animator's commands, which
// lets a test compare the order of the two. The other members do the minimum: AnimatorMove is
// never raised and SetEnabled changes nothing.
class RootMotion : public virtual Kavu::Brask::Gameplay::IRootMotionController, public virtual Eng::Managed {
public:
    Eng::EventView<const Kavu::Brask::Gameplay::AnimatorMoveData&> AnimatorMove() override {
        return Eng::EventView(_move);
    }
    void IgnoreHorizontalMoveDuringTransition() override {
        Eng::HeadlessEngine::Current().Record("test", "RootMotion", "IgnoreHorizontalMoveDuringTransition");
    }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Actualize(const Kavu::Brask::Gameplay::IPositionProvider&) override {}

private:
    Eng::Event<const Kavu::Brask::Gameplay::AnimatorMoveData&> _move;
};

class TypedBehaviour : public PlatformAnimation::StateBehaviour, public virtual IAnimationBehavior<TestState> {
public:
    void SetStateProvider(std::shared_ptr<IAnimatorStateProvider<TestState>>) override {}
};

class KavuAnimatorTest : public Kavu::Testing::EngineFixture {
protected:
    // The base set-up comes first because Engine() is used right after it, and the controller is
    // in place before the wrapper is built, since building the wrapper already acts on the
    // animator by disabling it.
    void SetUp() override {
        EngineFixture::SetUp();
        object = Engine().CreateScene("Scene")->CreateChild("Hero");
        animator = object->AddComponent<PlatformAnimation::Animator>();
        animator->SetController(Kavu::Testing::ScriptedController(journal));
        wrapper = std::make_shared<KavuNoRootMotionAnimator<TestState>>(animator);
    }

    int RunValue() const { return animator->GetInteger(static_cast<std::int32_t>(RunPulse)); }

    std::shared_ptr<Kavu::Testing::AnimatorJournal> journal = std::make_shared<Kavu::Testing::AnimatorJournal>();
    std::shared_ptr<Eng::SceneObject> object;
    std::shared_ptr<PlatformAnimation::Animator> animator;
    std::shared_ptr<KavuNoRootMotionAnimator<TestState>> wrapper;
};

TEST_F(KavuAnimatorTest, ANewWrapperDisablesItsAnimatorWithFootStabilisationOnAndMirrorIsTheNameHashOfMirror) {
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(wrapper->Enabled());
    EXPECT_TRUE(animator->FootStabilisation());
    RunFrames(3);
    EXPECT_TRUE(journal->lines.empty());
    wrapper->SetEnabled(true);
    EXPECT_TRUE(animator->Enabled());

    // Written out as a number so that a changed hash shows here, instead of one computed value
    // being compared with another.
    EXPECT_EQ(KavuAnimator<>::Mirror, 1544232572);
    wrapper->EnableMirror(true);
    EXPECT_TRUE(animator->GetBool(KavuAnimator<>::Mirror));
    wrapper->EnableMirror(false);
    EXPECT_FALSE(animator->GetBool(KavuAnimator<>::Mirror));
}

TEST_F(KavuAnimatorTest, ParameterPulsesLastTwoSecondsEachAndDisposeSkipsTheirResets) {
    wrapper->SetParameter(RunPulse);
    EXPECT_EQ(RunValue(), 1);
    RunFor(1500);
    // Traced in milliseconds: the pulses start at 0 and 1500. The value is still 1 at 1990 and
    // turns 0 at 2000 by the first pulse's reset, so the second pulse does not prolong it. The
    // second reset falls due at 3500 and finds the value already 0.
    wrapper->SetParameter(RunPulse);
    RunFor(490);
    EXPECT_EQ(RunValue(), 1);
    RunFor(10);
    EXPECT_EQ(RunValue(), 0);
    RunFor(1500);
    EXPECT_EQ(RunValue(), 0);
    RunFor(100);
    EXPECT_EQ(RunValue(), 0);

    wrapper->SetParameter(RunPulse);
    RunFor(1000);
    // The reset would be due 2000 ms after the pulse, but Dispose at 1000 drops it, so at 2500 the
    // value is still 1: disposal leaves the parameter as it stands.
    wrapper->Dispose();
    RunFor(1500);
    EXPECT_EQ(RunValue(), 1);
}

TEST_F(KavuAnimatorTest, SlowMotionSetsTheSpeedByPercentageAndRefusesValuesOutsideZeroToHundred) {
    for (const auto& [percentage, speed] : {std::pair{0, 0.0f}, std::pair{50, 0.5f}, std::pair{100, 1.0f}}) {
        wrapper->SlowMotion(percentage);
        EXPECT_FLOAT_EQ(animator->Speed(), speed) << percentage;
    }
    // Sets a known speed first, so the loop can show that a refused percentage throws and leaves
    // the speed untouched. Both ends, 0 and 100, are accepted above.
    wrapper->SlowMotion(50);
    for (const int percentage : {101, -1}) {
        const auto data = Kavu::Testing::ExpectKavuException([&] { wrapper->SlowMotion(percentage); },
                                                             "Percentage must be between 0 and 100", {"percentage"});
        EXPECT_EQ(Kavu::Testing::DataValue(data, "percentage"), std::to_string(percentage));
        EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    }
    wrapper->FinishSlowMotion();
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
}

TEST_F(KavuAnimatorTest, CommandTasksCompleteAtTheFirstReportOfTheirOwnState) {
    wrapper->SetEnabled(true);
    const auto first = wrapper->CrossFade(TestState::A, false);
    const auto second = wrapper->CrossFade(TestState::A, false);
    const auto other = wrapper->Play(TestState::B);
    EXPECT_EQ(first->State(), TestState::A);
    // The report for B leaves the tasks on A open and completes just the start of the B command;
    // its finish needs a report of its own.
    wrapper->NotifyStateStarted(TestState::B);
    EXPECT_FALSE(first->Started().IsCompleted());
    EXPECT_TRUE(other->Started().IsCompleted());
    EXPECT_FALSE(other->Finished().IsCompleted());

    wrapper->NotifyStateStarted(TestState::A);
    EXPECT_TRUE(first->Started().IsCompleted());
    EXPECT_TRUE(second->Started().IsCompleted());
    EXPECT_FALSE(first->Finished().IsCompleted());
    // Issued after B was already reported, so that earlier report must not count: the command
    // waits for a new start of B, and a report for A does not satisfy it.
    const auto later = wrapper->CrossFade(TestState::B, false);
    wrapper->NotifyStateStarted(TestState::A);
    EXPECT_FALSE(later->Started().IsCompleted());

    wrapper->NotifyAnimationFinished(TestState::A);
    EXPECT_TRUE(first->Finished().IsCompleted());
    EXPECT_TRUE(second->Finished().IsCompleted());
    EXPECT_FALSE(later->Finished().IsCompleted());
    ExpectSequence({{"animator", "Scene/Hero", "CrossFade", {{"state", "A"}, {"seconds", "0.25"}}},
                    {"animator", "Scene/Hero", "Play", {{"state", "B"}}}});
}

TEST_F(KavuAnimatorTest, OnADestroyedAnimatorACrossFadeGivesCompletedTasksAndNoCommand) {
    wrapper->SetEnabled(true);
    Eng::Destroy(object);
    RunFrames(1);
    // Marks the log after the destruction, so that the search covers just the cross-fade. Its
    // tasks come back completed because no state will start on a destroyed animator, and an
    // awaiter would otherwise be left waiting.
    const auto mark = Engine().Events().Mark();
    const auto tasks = wrapper->CrossFade(TestState::B, false);
    EXPECT_TRUE(tasks->Started().IsCompleted());
    EXPECT_TRUE(tasks->Finished().IsCompleted());
    EXPECT_TRUE(Engine().Events().Find({"animator", "", "", {}}, mark).empty());
}

TEST_F(KavuAnimatorTest, OnlyAnImmediateCrossFadeOfTheRootMotionWrapperHoldsTheHorizontalMoveFirst) {
    const auto rootMotion = std::make_shared<RootMotion>();
    const auto typed = std::make_shared<KavuAnimator<TestState>>(animator, rootMotion);
    typed->SetEnabled(true);
    typed->CrossFade(TestState::B, false);
    ExpectNotLogged({"test", "RootMotion", "IgnoreHorizontalMoveDuringTransition", {}});
    // The horizontal move has to be held before the immediate cross-fade is issued; the sequence
    // fails if the two are swapped. The ordinary cross-fade above must not ask for it, hence a
    // total of one record.
    typed->CrossFade(TestState::A, true);
    ExpectSequence({{"animator", "Scene/Hero", "CrossFade", {{"state", "B"}}},
                    {"test", "RootMotion", "IgnoreHorizontalMoveDuringTransition", {}},
                    {"animator", "Scene/Hero", "CrossFade", {{"state", "A"}}}});
    EXPECT_EQ(Engine().Events().Find({"test", "RootMotion", "", {}}).size(), 1u);
}

TEST_F(KavuAnimatorTest, GetBehavioursListsTheVocabularysBehavioursOfTheControllerInStateOrder) {
    auto controller = Kavu::Testing::ScriptedController(journal);
    // The second state gets its behaviour first, so a list in order of insertion would differ from
    // one in state order. SameObject then shows that the wrapper returns the animator's own
    // instances.
    controller->states[1].behaviours.push_back(PlatformAnimation::BehaviourFactory::Of<TypedBehaviour>());
    controller->states[0].behaviours.push_back(PlatformAnimation::BehaviourFactory::Of<TypedBehaviour>());
    animator->SetController(controller);
    const auto behaviours = wrapper->GetBehaviours();
    const auto instances = animator->GetBehaviours<TypedBehaviour>();
    ASSERT_EQ(behaviours.size(), 2u);
    ASSERT_EQ(instances.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Eng::SameObject(behaviours[i].get(), instances[i].get()));
    }
}

// The callers move their only reference in, so held lives as long as the coroutine frame, and a
// weak pointer to it shows whether the coroutine is still kept.
Async::Task<> AwaitStart(std::shared_ptr<Kavu::Brask::Core::Animations::IAnimatorStateTasks<TestState>> tasks,
                         std::shared_ptr<int> held) {
    co_await tasks->Started();
    ++*held;
}

TEST_F(KavuAnimatorTest, DisposeDropsPendingCommandsSoTheirAwaitersAreDroppedNotKept) {
    wrapper->SetEnabled(true);
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    AwaitStart(wrapper->CrossFade(TestState::A, false), std::move(held)).Forget();
    RunFrames(2);
    EXPECT_FALSE(watch.expired());
    wrapper->Dispose();
    RunFrames(1);
    EXPECT_TRUE(watch.expired());
    // A report that arrives after Dispose must pass quietly, since the pending commands are gone.
    wrapper->NotifyStateStarted(TestState::A);
}

// A character scope: the engine animator under it and the typed wrapper as a singleton.
struct AnimatorScope : public Kavu::Platform::DI::ContainerScope {
    void Configure(Kavu::Platform::DI::ContainerBuilder& builder) override {
        builder.RegisterComponentUnder<PlatformAnimation::Animator>(Transform()).AsSelf();
        // One singleton serves all the interfaces, so enabling it through one and cross-fading
        // through another act on the same wrapper.
        builder.Register<KavuNoRootMotionAnimator<TestState>>(Kavu::Platform::DI::Lifetime::Singleton).AsInterfaces();
    }
};

TEST_F(KavuAnimatorTest, TheContainerBuildsOneWrapperUnderEveryInterfaceAndDisposesItWithItsScope) {
    using namespace Kavu::Brask;
    const auto character = Engine().ActiveScene()->CreateChild("Character");
    const auto characterAnimator = character->AddComponent<PlatformAnimation::Animator>();
    characterAnimator->SetController(Kavu::Testing::ScriptedController(journal));
    const auto scope = character->AddComponent<AnimatorScope>();
    const auto typed = scope->Resolve<Core::Animations::IKavuAnimator<TestState>>();
    EXPECT_TRUE(Eng::SameObject(typed.get(), scope->Resolve<Core::Animations::IKavuAnimator<>>().get()));
    EXPECT_TRUE(Eng::SameObject(typed.get(), scope->Resolve<Core::Animations::IKavuAnimatorStates<TestState>>().get()));
    EXPECT_TRUE(
        Eng::SameObject(typed.get(), scope->Resolve<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>().get()));
    EXPECT_TRUE(Eng::SameObject(typed.get(), scope->Resolve<Core::Utils::ICanBeEnabled>().get()));
    EXPECT_FALSE(characterAnimator->Enabled());

    typed->SetEnabled(true);
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    AwaitStart(typed->CrossFade(TestState::A, false), std::move(held)).Forget();
    // The local typed still owns the wrapper here, so its destructor cannot be what releases the
    // coroutine; the scope disposes the wrapper when the character is destroyed, without the test
    // calling Dispose.
    Eng::Destroy(character);
    RunFrames(2);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
