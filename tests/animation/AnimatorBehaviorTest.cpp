/*
 * Checks when an animator behaviour reports the start and finish of a state, by giving it a
 * provider that writes each report down with its frame number. Entering a state writes the
 * previous line, an update that passes the start threshold reports the start, and the finish comes
 * once per visit, at 80 percent or at the exit if that is earlier. Most tests run a real animator
 * frame by frame; one calls the callbacks by hand. The provider has to be set before the first
 * callback, which otherwise throws.
 */
#include "animation/AnimatorBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "animation/IAnimatorStateProvider.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace PlatformAnimation = Kavu::Platform::Animation;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Animations::IAnimationBehavior;
using Kavu::Brask::Core::Animations::IAnimatorStateProvider;
using Kavu::Testing::Animations::Behavior;
using Kavu::Testing::Animations::Controller;

// An animator state reaches the behaviour as the hash of its name and is read as the enumerator
// with that hash, so these names must match the ones in the state specs.
#define KAVU_TEST_BEHAVIOUR_STATE(X) X(A) X(B) X(L)
KAVU_HASH_ENUM(VisitedState, KAVU_TEST_BEHAVIOUR_STATE);

// Writes what the behaviours report, with the frame: "f51 finish A".
class RecordingProvider : public virtual IAnimatorStateProvider<VisitedState>, public virtual Eng::Managed {
public:
    // All three views look at one event that nothing here raises; what counts is the calls the
    // behaviour makes into the provider.
    Eng::EventView<VisitedState> StateStarted() override { return Eng::EventView(_unused); }
    Eng::EventView<VisitedState> StateFinished() override { return Eng::EventView(_unused); }
    Eng::EventView<VisitedState> StateAnimationFinished() override { return Eng::EventView(_unused); }
    void StartState(VisitedState state) override { Write("start", state); }
    void FinishAnimation(VisitedState state) override { Write("finish", state); }
    // Gets no state from its caller, so the line marks only the moment at which a state is
    // entered.
    void TryFirePreviousStateFinishedEvent() override {
        lines.push_back(fmt::format("f{} previous", Eng::Time::Frame()));
    }
    VisitedState CurrentState() const override { return VisitedState{}; }
    void Initialize() override {}

    std::vector<std::string> lines;

private:
    void Write(const char* what, VisitedState state) {
        // A state outside the enum is written as its number, which the last scripted case relies
        // on.
        lines.push_back(fmt::format("f{} {} {}", Eng::Time::Frame(), what, Kavu::Platform::Text::EnumName(state)));
    }

    Eng::Event<VisitedState> _unused;
};

class AnimatorBehaviorTest : public Kavu::Testing::EngineFixture {
protected:
    // Each animator gets a scene named after it, which gives the path UnboundScene/Unbound in the
    // error lines. With bind false its behaviours stay without a provider.
    std::shared_ptr<PlatformAnimation::Animator> Make(const std::string& name,
                                                      const std::vector<Kavu::Testing::Animations::StateSpec>& states,
                                                      bool bind = true) {
        auto animator =
            Engine().CreateScene(name + "Scene")->CreateChild(name)->AddComponent<PlatformAnimation::Animator>();
        // Has to come before the binding, which goes over the behaviours that this controller
        // brings.
        animator->SetController(Controller<VisitedState>(states));
        if (bind) {
            for (const auto& behaviour : animator->GetBehaviours<IAnimationBehavior<VisitedState>>()) {
                behaviour->SetStateProvider(provider);
            }
        }
        return animator;
    }

    // Leaves the list empty, so each check sees just the lines written since the one before.
    std::vector<std::string> Take() { return std::exchange(provider->lines, {}); }

    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
};

TEST_F(AnimatorBehaviorTest, AStateLeftAtHalfReportsItsStartAtTheFirstUpdateAndItsFinishAtItsExitAndAgainOnReentry) {
    const auto animator = Make("Hero", {{.name = "A"}, {.name = "B", .seconds = 0.5f}});
    RunFrames(50);
    EXPECT_EQ(Take(), (std::vector<std::string>{"f1 previous", "f1 start A"}));

    animator->Play(PlatformAnimation::NameHash("B"));
    RunFrames(1);
    // Within frame 51, B is entered before A is left: B's entry writes previous, A's exit writes
    // the finish it had not yet reported, and B's first update writes the start.
    EXPECT_EQ(Take(), (std::vector<std::string>{"f51 previous", "f51 finish A", "f51 start B"}));

    // Up to frame 60 B is still short of 80 percent, so its finish too comes from the exit, in
    // frame 61.
    RunFrames(9);
    animator->Play(PlatformAnimation::NameHash("A"));
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"f61 previous", "f61 finish B", "f61 start A"}));
}

TEST_F(AnimatorBehaviorTest, ALoopingStateReportsOneStartAndOneFinishAtEightyPercentOfItsFirstLoop) {
    Make("Hero", {{.name = "L", .loop = true}});
    RunFrames(79);
    EXPECT_EQ(Take(), (std::vector<std::string>{"f1 previous", "f1 start L"}));
    // Runs frames 80 to 82. Summed frame times may come out just under 0.8 in frame 80, so a
    // finish in frame 81 is accepted as well.
    RunFrames(3);
    const auto finish = Take();
    ASSERT_EQ(finish.size(), 1U);
    EXPECT_TRUE(finish[0] == "f80 finish L" || finish[0] == "f81 finish L") << finish[0];
    // Runs on to frame 352, through three more starts of the loop; none of them counts as a new
    // visit.
    RunFrames(270);
    EXPECT_TRUE(Take().empty());
}

// Cases the animator does not produce, played on the behaviour directly.
TEST_F(AnimatorBehaviorTest, ScriptedVisitsReportOncePerVisitAndPassAStateOutsideTheVocabularyRaw) {
    enum class Call { Enter, Update, Exit };
    // A step that gives only its call is a callback at time 0 for state A.
    struct Step {
        Call call;
        float time = 0.0f;
        std::int32_t hash = static_cast<std::int32_t>(VisitedState::A);
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> reports;
    };
    const std::int32_t elsewhere = PlatformAnimation::NameHash("Elsewhere");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A first update at 0.9 passes both thresholds, so start and finish come from one call, and
    // the later update and exit add nothing. Comparisons with NaN are false, so that update
    // reports nothing and the exit alone writes the finish.
    const std::vector<Case> cases{
        {.name = "first update at 0.9",
         .steps = {{Call::Enter}, {Call::Update, 0.9f}, {Call::Update, 0.95f}, {Call::Exit, 0.95f}},
         .reports = {"f0 previous", "f0 start A", "f0 finish A"}},
        {.name = "left before any update",
         .steps = {{Call::Enter}, {Call::Exit}},
         .reports = {"f0 previous", "f0 finish A"}},
        {.name = "a NaN time passes neither threshold",
         .steps = {{Call::Enter}, {Call::Update, nan}, {Call::Exit, nan}},
         .reports = {"f0 previous", "f0 finish A"}},
        {.name = "entered again",
         .steps = {{Call::Enter}, {Call::Update, 0.1f}, {Call::Exit, 0.2f}, {Call::Enter}, {Call::Update, 0.85f}},
         .reports = {"f0 previous", "f0 start A", "f0 finish A", "f0 previous", "f0 start A", "f0 finish A"}},
        {.name = "outside the vocabulary",
         .steps = {{Call::Enter, 0.0f, elsewhere}, {Call::Update, 0.5f, elsewhere}},
         .reports = {"f0 previous", fmt::format("f0 start {}", elsewhere)}},
    };
    // Serves only as the animator argument of the callbacks. No frame is run, so each line reads
    // f0.
    const auto animator = Make("Hero", {{.name = "A"}}, false);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new behaviour per case, so that no half-finished visit carries over into the next; the
        // provider is shared and emptied by Take.
        auto behaviour = std::make_shared<Behavior<VisitedState>>();
        behaviour->SetStateProvider(provider);
        for (const auto& step : testCase.steps) {
            const PlatformAnimation::StateInfo info{step.hash, step.time};
            switch (step.call) {
                case Call::Enter:
                    behaviour->OnStateEntered(*animator, info, 0);
                    break;
                case Call::Update:
                    behaviour->OnStateUpdated(*animator, info, 0);
                    break;
                case Call::Exit:
                    behaviour->OnStateExited(*animator, info, 0);
                    break;
            }
        }
        EXPECT_EQ(Take(), testCase.reports);
    }
}

TEST_F(AnimatorBehaviorTest, AnUnboundBehaviourFailsItsCallbacksWithItsAnimatorAndVocabularyAndTheFrameGoesOn) {
    // Unbound fails twice in the one frame, at its entry and at its update, and each failure gets
    // an error line of its own. Bound still reports in that same frame, so an exception ends only
    // the callback that threw it.
    Make("Unbound", {{.name = "A"}}, false);
    Make("Bound", {{.name = "A"}});
    RunFrames(1);
    const std::string error =
        "KavuException: State provider is not set. Call SetStateProvider method before using this behavior\n"
        "animator: Unbound (Animator)\nTAnimatorState: VisitedState\n";
    ExpectErrorLine("Exception in OnStateEntered of UnboundScene/Unbound (Behavior<VisitedState>): " + error);
    ExpectErrorLine("Exception in OnStateUpdated of UnboundScene/Unbound (Behavior<VisitedState>): " + error);
    EXPECT_EQ(Take(), (std::vector<std::string>{"f1 previous", "f1 start A"}));
}

}  // namespace
