/*
 * Sends requests to an animation presenter over small hand-made transition tables and checks which
 * state it plays, what it logs and how it refuses. Make turns a list of fans into tables, an
 * animator and a scope, and Router exposes the transition provider that holds the current state. A
 * test puts the router into a state, calls the presenter and reads the state from the returned
 * tasks. A request is looked up by current state and parameter first and then through the table of
 * the state's set. The scope has to be started by a frame before a request is accepted.
 */
#include "animation/presenters/AnimationPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/AnimatorSetTransitionProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/KavuAnimator.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/IRootMotionController.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::Presenters {

// The short names, such as RunSet, are used as sets, and the longer ones that begin with them as
// states within those sets.
#define KAVU_PRESENTER_TEST_STATE(X)                                                                              \
    X(RunSet)                                                                                                     \
    X(RunSetRun) X(RunSetIdle) X(RunSetDie) X(RunSetDieHead) X(ChasmSet) X(ChasmSetRun) X(WallSet) X(WallSetKill) \
        X(FightSet) X(FightSetForward) X(FightSetBackward) X(FightSetFight) X(FightSetRun)
// The enum's name is part of the tests: a failed request reports it as TAnimatorState.
KAVU_HASH_ENUM(PresenterState, KAVU_PRESENTER_TEST_STATE);

}  // namespace Kavu::Testing::Presenters

namespace {

namespace Anim = Kavu::Brask::Core::Animations;
namespace Eng = Kavu::Platform::Engine;
using Anim::Presenters::IAnimationPresenter;
using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Kavu::Testing::Presenters::PresenterState;
using P = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using S = PresenterState;
using Character = Kavu::Testing::Animations::Character<S>;
using Tasks = std::shared_ptr<Anim::IAnimatorStateTasks<>>;

// Records when a root-motion character is asked to hold its place during a transition.
class RecordingRootMotionController : public virtual Kavu::Brask::Gameplay::IRootMotionController,
                                      public virtual Eng::Managed {
public:
    using Interfaces = Kavu::Platform::DI::List<Kavu::Brask::Gameplay::IRootMotionController>;

    // The view is over an event that nothing in this class raises, so subscribers hear no
    // movement.
    Eng::EventView<const Kavu::Brask::Gameplay::AnimatorMoveData&> AnimatorMove() override {
        return Eng::EventView(_move);
    }
    // Writes to the log in place of acting; the immediate test counts these entries under the
    // subject RootMotion.
    void IgnoreHorizontalMoveDuringTransition() override {
        Eng::HeadlessEngine::Current().Record("animator", "RootMotion", "IgnoreHorizontalMoveDuringTransition");
    }
    bool Enabled() const override { return true; }
    // Ignored, so Enabled() keeps answering true whatever is set.
    void SetEnabled(bool) override {}
    void Actualize(const Kavu::Brask::Gameplay::IPositionProvider&) override {}

private:
    Eng::Event<const Kavu::Brask::Gameplay::AnimatorMoveData&> _move;
};

// The presenter, and the root-motion wrapper in place of the plain one: the last registration of an interface
// is the one resolved.
class PresenterInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The recorder offers itself as IRootMotionController, the interface through which the
        // wrapper's requests can reach it.
        registrar.RegisterSingleton<RecordingRootMotionController>()
            .RegisterSingleton<Anim::KavuAnimator<S>>()
            .RegisterSingleton<Anim::Presenters::AnimationPresenter<S>>();
    }
};

class PresenterScope : public Kavu::Testing::Animations::CharacterScope<S> {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base installers must come first: the later registration wins, so in the opposite
        // order the plain animator wrapper would be resolved.
        CharacterScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<PresenterInstaller>();
    }
};

// One transition: from source, on parameter, to destination. Source and parameter together form a
// key, so two fans that share both make the scope's start fail.
struct Fan {
    S source;
    P parameter;
    S destination;
};

class AnimationPresenterTest : public Kavu::Testing::EngineFixture {
protected:
    // Each fan is one row and one group; the sets' tables are the scope's.
    Character Make(const std::vector<Fan>& fans, std::vector<Kavu::Testing::Animations::SetSpec<S>> sets = {},
                   const std::string& name = "Hero") {
        Kavu::Testing::Animations::CharacterTables<S> tables;
        // A group with a single destination leaves no choice between states, so a test can name
        // exactly the state that must be played.
        for (const auto& fan : fans) {
            tables.rows.push_back({.source = fan.source, .parameter = fan.parameter, .destination = fan.destination});
            tables.groups.push_back(
                {.source = fan.source, .parameter = fan.parameter, .destinations = {fan.destination}});
        }
        tables.sets = std::move(sets);
        Character character;
        Engine().BuildScene(name + "Scene", [&](Eng::Scene& scene) {
            character.object = scene.CreateChild(name);
            character.animator = character.object->AddComponent<Kavu::Platform::Animation::Animator>();
            std::vector<Kavu::Testing::Animations::StateSpec> states;
            // Gives the controller a state for every enum member, so any destination a fan names
            // exists in the animator.
            for (const auto& member : Kavu::Platform::Text::EnumMembers<S>()) {
                states.push_back({.name = std::string(member.name)});
            }
            character.animator->SetController(Kavu::Testing::Animations::Controller<S>(states));
            auto scope = character.object->AddComponent<PresenterScope>();
            // Handed over inside the build callback, while the scene is still being built. The
            // tables are moved, so the local copy is spent after this.
            scope->tables = std::move(tables);
            character.scope = scope;
        });
        return character;
    }

    // The cast gives null if the scope resolves another implementation, and the callers use the
    // result without a check.
    static std::shared_ptr<Anim::AnimatorSetTransitionProvider<S>> Router(const Character& character) {
        return std::dynamic_pointer_cast<Anim::AnimatorSetTransitionProvider<S>>(
            character.Get<Anim::IAnimatorSetTransitionProvider<S>>());
    }

    // Journals the router's set changes on the event log: `animator Router SetFinished set=RunSet`.
    void ListenToSets(const Character& character) {
        // Builds a handler for one verb. The verb is captured by value and points at a literal, so
        // the handler stays valid after this method returns.
        const auto write = [](const char* verb) {
            return [verb](S set) {
                Eng::HeadlessEngine::Current().Record("animator", "Router", verb,
                                                      {{"set", Kavu::Platform::Text::EnumName(set)}});
            };
        };
        Router(character)->SetFinished().Subscribe(write("SetFinished"));
        Router(character)->SetStarted().Subscribe(write("SetStarted"));
    }

    // The presenter's interface returns tasks without a state type, so the state is read through
    // the typed interface. The tasks must come from a presenter over S, as the cast isn't checked.
    static S StateOf(const Tasks& tasks) {
        return std::dynamic_pointer_cast<Anim::IAnimatorStateTasks<S>>(tasks)->State();
    }
};

TEST_F(AnimationPresenterTest, AHitPlaceGroupWinsOverThePlainOneAndThePlainOneServesAPlaceWithoutAGroup) {
    // Only RunSetRun has a group for a head hit; RunSetIdle has just the plain Die.
    const auto hero =
        Make({{.source = S::RunSetRun, .parameter = P::HeadCollisionPlace, .destination = S::RunSetDieHead},
              {.source = S::RunSetRun, .parameter = P::Die, .destination = S::RunSetDie},
              {.source = S::RunSetIdle, .parameter = P::Die, .destination = S::RunSetDie}});
    const auto presenter = hero.Get<IAnimationPresenter>();
    RunFrames(1);
    struct Row {
        S current;
        std::function<Tasks(IAnimationPresenter&)> call;
        S played;
    };
    // From RunSetRun a Head hit finds its own group and plays RunSetDieHead, while Legs has no
    // group and falls back to Die. From RunSetIdle even Head falls back, because groups are looked
    // up for the current state.
    const std::vector<Row> rows = {
        {.current = S::RunSetRun,
         .call = [](auto& p) { return p.Die(HitPlace::Head, false); },
         .played = S::RunSetDieHead},
        {.current = S::RunSetRun, .call = [](auto& p) { return p.Die(HitPlace::Legs, false); }, .played = S::RunSetDie},
        {.current = S::RunSetRun, .call = [](auto& p) { return p.Die(false); }, .played = S::RunSetDie},
        {.current = S::RunSetIdle, .call = [](auto& p) { return p.Die(HitPlace::Head, true); }, .played = S::RunSetDie},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Set anew for each row, so no row depends on where the request before it left the router.
        Router(hero)->SetCurrentState(rows[i].current);
        EXPECT_EQ(StateOf(rows[i].call(*presenter)), rows[i].played);
    }
}

TEST_F(AnimationPresenterTest, ARequestTheStateCannotServeRoutesIntoTheSetTheTableNamesAndStartsItsEntryGroup) {
    // RunSet sends Run to ChasmSet and Fail to WallSet. ChasmSet has an entry group for Run, but
    // WallSet has one only for Kill, which gives the two cases below.
    const auto hero = Make({{.source = S::ChasmSet, .parameter = P::Run, .destination = S::ChasmSetRun},
                            {.source = S::WallSet, .parameter = P::Kill, .destination = S::WallSetKill}},
                           {{.set = S::RunSet, .destinations = {{P::Run, S::ChasmSet}, {P::Fail, S::WallSet}}}});
    const auto presenter = hero.Get<IAnimationPresenter>();
    ListenToSets(hero);
    RunFrames(1);
    // This is the only test that enables the wrapper, and the only one that looks for a CrossFade
    // in the log.
    hero.Get<Anim::IKavuAnimator<S>>()->SetEnabled(true);
    RunFrames(1);
    // No fan starts at RunSetIdle, so Run can be answered only through the table of its set,
    // RunSet.
    Router(hero)->SetCurrentState(S::RunSetIdle);
    const auto mark = Engine().Events().Mark();

    const auto run = presenter->Run(false);

    EXPECT_EQ(StateOf(run), S::ChasmSetRun);
    // A state was really requested from the animator, so its start is still pending when the call
    // returns.
    EXPECT_FALSE(run->Started().IsCompleted());
    // The router stands on the set, not on ChasmSetRun, right after the request.
    EXPECT_EQ(Router(hero)->CurrentState(), S::ChasmSet);
    // The old set is finished before the new one is started, and the animation is requested only
    // after both.
    ExpectSequence(
        {{.channel = "animator", .subject = "Router", .verb = "SetFinished", .fields = {{"set", "RunSet"}}},
         {.channel = "animator", .subject = "Router", .verb = "SetStarted", .fields = {{"set", "ChasmSet"}}},
         {.channel = "animator", .subject = "*/Hero", .verb = "CrossFade", .fields = {{"state", "ChasmSetRun"}}}});
    // Exactly the two changes above, so routing passes through no further set.
    EXPECT_EQ(
        Engine().Events().Find({.channel = "animator", .subject = "Router", .verb = "", .fields = {}}, mark).size(),
        2u);

    // Into a set without an entry group: nothing plays, and the set's own state answers the next request.
    Router(hero)->SetCurrentState(S::RunSetIdle);
    // WallSet has no group for Fail, so the route ends at the set.
    const auto fail = presenter->Fail(true);
    EXPECT_EQ(StateOf(fail), S::WallSet);
    // With nothing to play, both tasks are already complete, so a caller that waits for them isn't
    // held up.
    EXPECT_TRUE(fail->Started().IsCompleted());
    EXPECT_TRUE(fail->Finished().IsCompleted());
    EXPECT_EQ(Router(hero)->CurrentState(), S::WallSet);
    // Kill is found directly under WallSet, which shows that the set serves as the current state.
    EXPECT_EQ(StateOf(presenter->Kill(false)), S::WallSetKill);
}

TEST_F(AnimationPresenterTest, ARequestNeitherTheStateNorTheSetKnowsFailsWithItsPlace) {
    const auto hero = Make({{.source = S::ChasmSet, .parameter = P::Run, .destination = S::ChasmSetRun}},
                           {{.set = S::WallSet, .destinations = {{P::Fail, S::ChasmSet}}}});
    const auto presenter = hero.Get<IAnimationPresenter>();
    RunFrames(1);
    // WallSetKill has no group of its own, and its set WallSet knows only Fail; Run exists only
    // under ChasmSet, so both lookups miss.
    Router(hero)->SetCurrentState(S::WallSetKill);

    const auto data = Kavu::Testing::ExpectKavuException([&] { presenter->Run(false); },
                                                         "State or set does not have output parameters",
                                                         {"Origin", "TAnimatorState", "State", "Parameters"});

    EXPECT_EQ(Kavu::Testing::DataValue(data, "Origin"), "Hero");
    EXPECT_EQ(Kavu::Testing::DataValue(data, "TAnimatorState"), "PresenterState");
    EXPECT_EQ(Kavu::Testing::DataValue(data, "State"), "WallSetKill");
    // Two parameters are printed, and a plain Run fills only the first.
    EXPECT_EQ(Kavu::Testing::DataValue(data, "Parameters"), "Run / Undefined");
    // A refused request leaves the router where it was.
    EXPECT_EQ(Router(hero)->CurrentState(), S::WallSetKill);
}

TEST_F(AnimationPresenterTest, OnlyTheCallersImmediateReachesTheRootMotionWrapper) {
    // Every request below has a group right at FightSet, so none of them is routed through a set
    // table.
    const auto hero = Make({{.source = S::FightSet, .parameter = P::Forward, .destination = S::FightSetForward},
                            {.source = S::FightSet, .parameter = P::Backward, .destination = S::FightSetBackward},
                            {.source = S::FightSet, .parameter = P::Fight, .destination = S::FightSetFight},
                            {.source = S::FightSet, .parameter = P::Run, .destination = S::FightSetRun}});
    const auto presenter = hero.Get<IAnimationPresenter>();
    RunFrames(1);
    struct Row {
        std::string name;
        std::function<Tasks(IAnimationPresenter&)> call;
        bool immediate;
    };
    // The first three take no immediate flag and must not cause a root-motion call themselves; Run
    // is tried with both values to show that the flag alone makes the difference.
    const std::vector<Row> rows = {
        {.name = "Forward", .call = [](auto& p) { return p.Forward(); }, .immediate = false},
        {.name = "Backward", .call = [](auto& p) { return p.Backward(); }, .immediate = false},
        {.name = "Fight", .call = [](auto& p) { return p.Fight(); }, .immediate = false},
        {.name = "Run(false)", .call = [](auto& p) { return p.Run(false); }, .immediate = false},
        {.name = "Run(true)", .call = [](auto& p) { return p.Run(true); }, .immediate = true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Router(hero)->SetCurrentState(S::FightSet);
        // A fresh mark for each row keeps the entries of earlier rows out of the count.
        const auto mark = Engine().Events().Mark();
        row.call(*presenter);
        // The empty verb accepts any entry under RootMotion, so Run(true) has to cause exactly one
        // call and the other rows none.
        EXPECT_EQ(Engine()
                      .Events()
                      .Find({.channel = "animator", .subject = "RootMotion", .verb = "", .fields = {}}, mark)
                      .size(),
                  row.immediate ? 1u : 0u);
    }
}

TEST_F(AnimationPresenterTest, ARequestBeforeTheStartOrAfterAFailedStartIsRefused) {
    const auto hero = Make({{.source = S::RunSetRun, .parameter = P::Die, .destination = S::RunSetDie}});
    // Both fans have the key RunSetRun Die. The scope can still be built and its presenter
    // resolved; the clash shows only at the start.
    const auto twice = Make({{.source = S::RunSetRun, .parameter = P::Die, .destination = S::RunSetDie},
                             {.source = S::RunSetRun, .parameter = P::Die, .destination = S::RunSetDieHead}},
                            {}, "Twice");
    for (const auto& presenter : {hero.Get<IAnimationPresenter>(), twice.Get<IAnimationPresenter>()}) {
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
        try {
            presenter->Die(false);
            ADD_FAILURE() << "nothing thrown";
        } catch (const Eng::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Scope not started");
        }
    }

    // Starts both scopes in one frame. The failure of Twice ends up as an error line instead of
    // leaving this call, and Hero starts all the same.
    RunFrames(1);

    ExpectErrorLine("An item with the same key has already been added. Key: RunSetRun Die");
    Router(hero)->SetCurrentState(S::RunSetRun);
    EXPECT_EQ(StateOf(hero.Get<IAnimationPresenter>()->Die(false)), S::RunSetDie);
    // A scope whose start failed keeps refusing, just as it did before the frame.
    EXPECT_THROW(twice.Get<IAnimationPresenter>()->Die(false), Eng::InvalidOperationError);
}

}  // namespace
