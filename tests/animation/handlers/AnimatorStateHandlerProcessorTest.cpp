/*
 * Checks how the state handler processor turns a state's start, its finish and the end of its
 * animation into calls on velocity, rotation, root motion and sound. Some tests raise these events
 * by hand through ScriptedStateProvider; others drive a real animator with CrossFade. In both, the
 * fakes write to the engine's journal and Take() returns the lines added since the last call, so
 * assertions compare the calls and their order. Start() has to run before a test raises events or
 * enables the animator: it lets the processor subscribe and moves the mark past the startup
 * records.
 */
#include "animation/handlers/AnimatorStateHandlerProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/animation/handlers/HandlerTestCharacter.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace H = Kavu::Brask::Core::Animations::Handlers;
namespace Anim = Kavu::Brask::Core::Animations;
namespace Async = Kavu::Platform::Async;
using Kavu::Testing::Handlers::AnimatedHandlerScope;
using Kavu::Testing::Handlers::HandlerScope;
using Kavu::Testing::Handlers::HandlerScopeSettings;
using Kavu::Testing::Handlers::HandlerSetup;
using Kavu::Testing::Handlers::HandlerState;
using Lines = std::vector<std::string>;

// Raises the three state events when the test says so.
class ScriptedStateProvider : public virtual Kavu::Brask::Core::Animations::IAnimatorStateProvider<HandlerState>,
                              public virtual Eng::Managed {
public:
    using Interfaces = Kavu::Platform::DI::List<Kavu::Brask::Core::Animations::IAnimatorStateProvider<HandlerState>>;

    // The three views expose the public events below, so a test raises `started` and the processor
    // hears it through StateStarted().
    Eng::EventView<HandlerState> StateStarted() override { return Eng::EventView(started); }
    Eng::EventView<HandlerState> StateFinished() override { return Eng::EventView(finished); }
    Eng::EventView<HandlerState> StateAnimationFinished() override { return Eng::EventView(animationFinished); }
    // The commands do nothing, so no event fires unless the test raises it.
    void StartState(HandlerState) override {}
    void FinishAnimation(HandlerState) override {}
    void TryFirePreviousStateFinishedEvent() override {}
    // A fixed value that doesn't follow the raised events; a test can't use it to learn which
    // state was started last.
    HandlerState CurrentState() const override { return HandlerState{}; }
    void Initialize() override {}

    Eng::Event<HandlerState> started;
    Eng::Event<HandlerState> finished;
    Eng::Event<HandlerState> animationFinished;
};

// The task is taken by value, so the coroutine frame keeps its own handle to it while suspended,
// even after the caller's temporary is gone. The journal line marks the moment of resumption
// relative to the handlers' lines.
Async::Task<> RecordWhenStarted(Async::Task<> started) {
    co_await started;
    Eng::HeadlessEngine::Current().Record("animator", "Caller", "Resumed");
}

// Offers two kinds of character: MakeCharacter builds handlers fed by scripted events,
// MakeAnimated builds handlers fed by a real animator. Both go through Start(), so in either case
// Take() begins with what happens after the processor has subscribed.
class AnimatorStateHandlerProcessorTest : public Kavu::Testing::EngineFixture {
protected:
    struct Character {
        std::shared_ptr<HandlerScope> scope;
        std::shared_ptr<HandlerSetup> setup;
        std::shared_ptr<ScriptedStateProvider> states;
    };

    // Built, then started one frame later, which is when the processor subscribes.
    Character MakeCharacter(const std::string& name, HandlerScopeSettings settings = {}) {
        Character character{.scope = nullptr, .setup = nullptr, .states = std::make_shared<ScriptedStateProvider>()};
        Engine().BuildScene(name + "Scene", [&](Eng::Scene& scene) {
            const auto object = scene.CreateChild(name);
            character.setup = object->AddComponent<HandlerSetup>();
            // The setup has to be complete before the scope builds, because the scope's installers
            // read the settings, the fakes and `registerStates` from it.
            character.setup->settings = settings;
            // A separate shared pointer for the inner lambda, which is stored in the component.
            // Capturing `character` by reference there would tie it to a local of this method.
            const auto states = character.states;
            character.setup->registerStates = [states](Kavu::Platform::DI::ContainerBuilder& builder) {
                builder.RegisterInstance(states).AsInterfaces();
            };
            character.scope = object->AddComponent<HandlerScope>();
        });
        Start(*character.scope);
        return character;
    }

    // The processor subscribes in its scope's start, one frame after the build; StateHandled is journalled as
    // `animator Processor StateHandled handled=<flag>`.
    void Start(Kavu::Brask::Core::DI::LifetimeScopes::Scope& scope) {
        // Subscribed before the frame runs, so the processor's outcome becomes a journal line like
        // those of the fakes and its place among them can be asserted.
        scope.Resolve<H::IAnimatorStateHandlerProcessor>()->StateHandled().Subscribe([](bool handled) {
            Eng::HeadlessEngine::Current().Record("animator", "Processor", "StateHandled",
                                                  {{"handled", handled ? "true" : "false"}});
        });
        RunFrames(1);
        // Set after the frame, so that records from building and starting the scope don't show up
        // in the first Take().
        _mark = Engine().Events().Mark();
    }

    // A whole character over the animator, in the state given first; its animator is enabled once it has started.
    std::shared_ptr<Anim::IKavuAnimator<HandlerState>> MakeAnimated(const std::string& name,
                                                                    HandlerScopeSettings settings = {}) {
        // Listed first to make it the default state. The loop adds the other members of the enum
        // and skips this one, which would otherwise be in the controller twice: ten members give
        // ten states.
        std::vector<Kavu::Testing::Animations::StateSpec> states = {{.name = "IdleSetHooked"}};
        for (const auto& member : Kavu::Platform::Text::EnumMembers<HandlerState>()) {
            if (member.value != HandlerState::IdleSetHooked) {
                states.push_back({.name = std::string(member.name)});
            }
        }
        std::shared_ptr<AnimatedHandlerScope> scope;
        Engine().BuildScene(name + "Scene", [&](Eng::Scene& scene) {
            const auto object = scene.CreateChild(name);
            object->AddComponent<Kavu::Platform::Animation::Animator>()->SetController(
                Kavu::Testing::Animations::Controller<HandlerState>(states));
            // `registerStates` stays empty here, because the animation framework in this scope
            // supplies the state provider itself.
            object->AddComponent<HandlerSetup>()->settings = settings;
            scope = object->AddComponent<AnimatedHandlerScope>();
            // A character has at least one transition row.
            scope->tables.rows = {
                {.source = HandlerState::IdleSetHooked,
                 .parameter = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter::Run,
                 .destination = HandlerState::IdleSetQuiet}};
        });
        Start(*scope);
        const auto animator = scope->Resolve<Anim::IKavuAnimator<HandlerState>>();
        // Enabled after Start(), when the processor is already subscribed and the mark is set. The
        // start of the default state therefore reaches the handlers and is seen by the next
        // Take().
        animator->SetEnabled(true);
        return animator;
    }

    // What the handlers, executors and fakes did since the last call: "RootMotionSwitcher EnableRootMotion
    // enable=true velocity=0".
    Lines Take() {
        Lines lines;
        const auto& records = Engine().Events().Records();
        for (auto i = _mark; i < records.size(); ++i) {
            if (records[i].channel != "animator" || records[i].subject.find('/') != std::string::npos) {
                continue;
            }
            // Subject `VelocityProvider`, verb `SetVelocity` and the field velocity with value 0
            // give `VelocityProvider SetVelocity velocity=0`. A record without fields ends after
            // the verb.
            auto line = records[i].subject + " " + records[i].verb;
            for (const auto& [key, value] : records[i].fields) {
                line += " " + key + "=" + value;
            }
            lines.push_back(line);
        }
        // Moves past the skipped records too, so a second call with nothing new in between returns
        // an empty list.
        _mark = records.size();
        return lines;
    }

private:
    // Index of the first journal record that Take() has not yet looked at.
    std::size_t _mark = 0;
};

constexpr auto Handled = "Processor StateHandled handled=true";
// Expected first in the finish lines of every row below, whether or not the state has a handler or
// a sound.
constexpr auto SoundStop = "AnimationSound Stop";

TEST_F(AnimatorStateHandlerProcessorTest, EachHandlerBaseActsOnTheCharacterAtItsStatesStartAndFinish) {
    // One scenario: the character's condition beforehand, the state that goes through its events,
    // and the exact journal lines expected after each event. A list left empty asserts that the
    // event records nothing.
    struct Row {
        std::string name;
        bool rootMotionAndSoundExecutors = true;
        // The speed the character has when the state starts. It decides the fall: from 0 the
        // handler sets velocity 4, while at 2.5 it leaves the velocity alone.
        float velocity = 0.0f;
        // States that are started and finished beforehand, with their lines discarded.
        std::vector<HandlerState> before{};
        HandlerState state{};
        Lines start{};
        Lines finish{};
        Lines animationFinished{};
    };
    // Some rows work as pairs. The second turn runs after a first one, so the direction flips back
    // and the lines say backward=false where the first turn said true. Without the executors, the
    // rooted state loses its root motion lines but still sets velocity 0, so that call doesn't
    // depend on them. Root motion and its opposite mirror each other: one enables at the start and
    // disables at the finish, the other does the reverse.
    const std::vector<Row> rows = {
        {.name = "no handler",
         .velocity = 2.5f,
         .state = HandlerState::IdleSet,
         .start = {"Processor StateHandled handled=false", "VelocityProvider SetVelocity velocity=0"},
         .finish = {SoundStop}},
        {.name = "a handler doing nothing",
         .state = HandlerState::IdleSetQuiet,
         .start = {Handled},
         .finish = {SoundStop}},
        {.name = "a distance detector add-on",
         .state = HandlerState::IdleSetDetect,
         .start = {Handled},
         .finish = {SoundStop}},
        {.name = "root motion",
         .velocity = 2.5f,
         .state = HandlerState::IdleSetRooted,
         .start = {"VelocityProvider SetVelocity velocity=0",
                   "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=false velocity=0"}},
        {.name = "no root motion, no velocity",
         .velocity = 2.5f,
         .state = HandlerState::IdleSetFree,
         .start = {"RootMotionSwitcher EnableRootMotion enable=false velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=true velocity=0"}},
        {.name = "a fall from standing",
         .state = HandlerState::IdleSetFall,
         .start = {"VelocityProvider SetVelocity velocity=4",
                   "RootMotionSwitcher EnableRootMotion enable=false velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=true velocity=0"}},
        {.name = "a fall while moving",
         .velocity = 2.5f,
         .state = HandlerState::IdleSetFall,
         .start = {"RootMotionSwitcher EnableRootMotion enable=false velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=true velocity=0"}},
        {.name = "a turn",
         .state = HandlerState::IdleSetTurn,
         .start = {"VelocityProvider SetVelocity velocity=0", "VelocityProvider SetBackwardDirection backward=true",
                   "RotationProvider InvertRotation backward=true",
                   "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=false velocity=0"}},
        {.name = "a second turn",
         .before = {HandlerState::IdleSetTurn},
         .state = HandlerState::IdleSetTurnBack,
         .start = {"VelocityProvider SetVelocity velocity=0", "VelocityProvider SetBackwardDirection backward=false",
                   "RotationProvider InvertRotation backward=false",
                   "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled},
         .finish = {SoundStop, "RootMotionSwitcher EnableRootMotion enable=false velocity=0"}},
        {.name = "the handler's own operations",
         .state = HandlerState::IdleSetHooked,
         .start = {"Handler HandleStateStarted", "VelocityProvider SetVelocity velocity=0",
                   "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled},
         .finish = {SoundStop, "Handler HandleStateFinished",
                    "RootMotionSwitcher EnableRootMotion enable=false velocity=0"},
         .animationFinished = {"Handler HandleStateAnimationFinished"}},
        {.name = "a state sound",
         .state = HandlerState::IdleSetSing,
         .start = {"AudioController PlayAsync kind=Step loop=true", Handled},
         .finish = {SoundStop, "AudioController Stop"}},
        {.name = "root motion without its executor",
         .rootMotionAndSoundExecutors = false,
         .state = HandlerState::IdleSetRooted,
         .start = {"VelocityProvider SetVelocity velocity=0", Handled},
         .finish = {SoundStop}},
        {.name = "a state sound without its executor",
         .rootMotionAndSoundExecutors = false,
         .state = HandlerState::IdleSetSing,
         .start = {Handled},
         .finish = {SoundStop}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        // A new character per row, so a direction or velocity left by one row can't leak into the
        // next.
        const auto character = MakeCharacter("Person" + std::to_string(i),
                                             {.rootMotionAndSoundExecutors = row.rootMotionAndSoundExecutors});
        for (const auto state : row.before) {
            character.states->started.Raise(state);
            character.states->finished.Raise(state);
        }
        // Written after the earlier states have run, since a turn sets the velocity to 0 and would
        // overwrite it.
        character.setup->services.velocity->velocity = row.velocity;
        // Discards the lines of the earlier states, so that the next call returns just those of
        // the state under test.
        Take();

        character.states->started.Raise(row.state);
        EXPECT_EQ(Take(), row.start);
        // Raised between start and finish. Just the row with the handler's own operations expects
        // a line here.
        character.states->animationFinished.Raise(row.state);
        EXPECT_EQ(Take(), row.animationFinished);
        character.states->finished.Raise(row.state);
        EXPECT_EQ(Take(), row.finish);
    }
}

// The sound's task is still open when the state is reported as handled, which shows that the
// processor doesn't wait for it. A later failure can't reach the code that raised the event, so it
// surfaces as an error line.
TEST_F(AnimatorStateHandlerProcessorTest, AStateSoundIsNotAwaitedAndItsFailureIsAnUnobservedTaskError) {
    const auto character = MakeCharacter("Singer");
    character.states->started.Raise(HandlerState::IdleSetSing);
    EXPECT_EQ(Take(), (Lines{"AudioController PlayAsync kind=Step loop=true", Handled}));

    // Fails the playback from outside, after the start event has returned. The expected line is
    // made of the exception's type and its message.
    character.setup->services.audio->FailAll(std::make_exception_ptr(std::runtime_error("no speaker")));

    ExpectErrorLine("Unobserved task error: runtime_error: no speaker");
}

// The raised state, IdleSetQuiet, has a single handler, yet the error names IdleSetRooted. One
// duplicate thus breaks the lookup for unrelated states as well.
TEST_F(AnimatorStateHandlerProcessorTest, AStateThatTwoHandlersListFailsEveryEventWithTheDuplicateKeyError) {
    const auto character = MakeCharacter("Twice", {.duplicateKey = true});
    // Raising a second event shows that the failure repeats and isn't limited to the first lookup.
    for (auto* event : {&character.states->started, &character.states->finished}) {
        try {
            event->Raise(HandlerState::IdleSetQuiet);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: IdleSetRooted");
        }
    }
    // The sound is stopped before the finish event fails on the lookup, hence this single line.
    // The start event fails without leaving a line, not even a StateHandled one.
    EXPECT_EQ(Take(), (Lines{SoundStop}));
}

TEST_F(AnimatorStateHandlerProcessorTest,
       ThroughTheAnimatorTheLeftStateFinishesBeforeTheNextStartsAndAnAwaiterResumesLast) {
    const auto animator = MakeAnimated("Runner");
    // The first frame with the animator enabled enters the default state, IdleSetHooked, which
    // produces the lines below.
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"Handler HandleStateStarted", "VelocityProvider SetVelocity velocity=0",
                             "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled}));

    // The coroutine runs up to its co_await and waits there; Forget() lets the test go on without
    // holding the task. The next frame performs the change and resumes it.
    RecordWhenStarted(animator->CrossFade(HandlerState::IdleSetTurn, false)->Started()).Forget();
    RunFrames(1);

    // The first three lines close IdleSetHooked, the next five open IdleSetTurn. Root motion is
    // therefore switched off and on again; in the opposite order the new state would end up
    // without it. HandleStateAnimationFinished is absent, because the state is left before its
    // animation is reported as finished.
    EXPECT_EQ(
        Take(),
        (Lines{SoundStop, "Handler HandleStateFinished", "RootMotionSwitcher EnableRootMotion enable=false velocity=0",
               "VelocityProvider SetVelocity velocity=0", "VelocityProvider SetBackwardDirection backward=true",
               "RotationProvider InvertRotation backward=true",
               "RootMotionSwitcher EnableRootMotion enable=true velocity=0", Handled, "Caller Resumed"}));
}

// With scripted events the exception reaches the code that raises them. Here the animator raises
// them inside a frame, so the error is logged and the frame loop continues.
TEST_F(AnimatorStateHandlerProcessorTest,
       ThroughTheAnimatorADuplicateKeyIsAnErrorLineAtEachStateEventAndTheFramesGoOn) {
    const auto animator = MakeAnimated("Twice", {.duplicateKey = true});
    RunFrames(1);
    animator->CrossFade(HandlerState::IdleSetQuiet, false);
    RunFrames(50);

    const auto lines = ErrorLines();
    // A lower bound and not an exact count: the test requires that the error recurs, not how many
    // events fire in these frames.
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ExpectErrorLine("invalid_argument: An item with the same key has already been added. Key: IdleSetRooted");
    }
    // Shows that the animator entered the target state in spite of the failing handlers.
    ExpectLogged({.channel = "animator", .subject = "*/Twice", .verb = "Enter", .fields = {{"state", "IdleSetQuiet"}}});
}

}  // namespace
