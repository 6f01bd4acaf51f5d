/*
 * Tests the girl of the hospital street: her handler for the giant, her chaser, her path item and
 * her keyed factories. The classes under test are real, while what they drive is replaced by fakes
 * that record each call on the event log and hand out named tasks from one shared Waits. A test
 * starts an action, completes those waits one by one and checks after each step what was called
 * and what was not. One test swaps the fake gap awaiter for the real one, to see the giant's
 * approach judged on the virtual clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/AnimatorStateTasks.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "platform/text/NumberText.h"
#include "scenes/generated/factories/by_key/GirlItemHandlerFactory.h"
#include "scenes/generated/factories/by_key/GirlReachedItemGapFactory.h"
#include "scenes/generated/factories/by_key/GirlTimingActionsFactory.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "scenes/hospital_street/persons/girls/cameras/presenters/IGirlHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/persons/girls/chasers/GirlChaserImpl.h"
#include "scenes/hospital_street/persons/girls/path_items/Girl.h"
#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossGap.h"
#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossHandler.h"
#include "scenes/hospital_street/persons/girls/timings/GirlTimingActions.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/EnemyStub.h"
#include "tests/support/stubs/PersonStub.h"
#include "tests/support/stubs/PlayerStub.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Street = Kavu::Brask::HospitalStreet;
namespace Girls = Street::Persons::Girls;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace SceneFakes = Kavu::Testing::SceneFakes;
using SceneFakes::Call;
using SceneFakes::Record;
using GirlState = Kavu::Brask::Generated::Enums::Animators::States::GirlAnimatorState;
using Tasks = std::shared_ptr<Kavu::Brask::Core::Animations::IAnimatorStateTasks<>>;

// Every wait a fake hands out, so that the test decides when each ends and the fixture can drop what is left.
class Waits {
public:
    // Names may repeat: each call adds a new source, and the name and its source share one index.
    Async::Task<> Next(const std::string& name) {
        _names.push_back(name);
        _sources.emplace_back();
        return _sources.back().GetTask();
    }
    // Ends the oldest pending wait of that name and leaves later ones alone. The code that awaited
    // it resumes inside this call, which is why tests can check the log straight afterwards
    // without running a frame.
    void Complete(const std::string& name) {
        for (std::size_t i = 0; i < _names.size(); ++i) {
            if (_names[i] == name && !_sources[i].IsCompleted()) {
                _sources[i].TrySetResult();
                // Leaves after one match, so a wait of the same name that the resumed code has
                // just asked for stays pending.
                return;
            }
        }
        // A name that nobody waits for is a test failure, not a silent no-op; the test goes on
        // after it.
        ADD_FAILURE() << "No pending wait " << name;
    }
    // Empties both lists together, since an index has to mean the same wait in each.
    void DropPending() {
        _sources.clear();
        _names.clear();
    }

private:
    // Runs parallel to _sources: entry i names source i.
    std::vector<std::string> _names;
    std::vector<Async::CompletionSource<>> _sources;
};

// A giant whose life and distance the test sets directly. Its two animations are recorded and last
// until the test ends them; fighting and timing requests throw, so a handler that strays into them
// is caught.
class Giant : public Kavu::Testing::EnemyStub, public virtual Street::Persons::Giants::IGiant {
public:
    // The fakes keep a reference to the fixture's Waits, which therefore has to outlive them.
    explicit Giant(Waits& waits) : _waits(waits) {}
    bool alive = true;
    float distance = 0.0f;

    bool IsAlive() const override { return alive; }
    float Distance() const override { return distance; }
    // No test completes GiantPlay, so a handler that awaited the giant's own life would never get
    // past it.
    Async::Task<> PlayAsync() override {
        Record("Giant", "PlayAsync");
        return _waits.Next("GiantPlay");
    }
    Async::Task<> StartTurnAnimationAsync() override {
        Record("Giant", "StartTurnAnimationAsync");
        return _waits.Next("Turn");
    }
    // Throws at the call itself instead of returning a faulted task, so even a caller that drops
    // the task notices.
    Async::Task<> GoToFightingAsync(float) override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Async::Task<> GoToFightingAsync(std::shared_ptr<const Gameplay::IHasDistanceAndDirection>) override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
    Async::Task<> GoToFightingAsync() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Async::Task<> FinishFightingAsync() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
    Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }

private:
    Waits& _waits;
};

class Player : public Kavu::Testing::PlayerStub {
public:
    // Returns nothing, so the handler has no task to wait for here and goes on at once.
    void SaveGirlAsync() override { Record("Player", "SaveGirlAsync"); }
    float Distance() const override { return 0.0f; }
};

// Answers Fail and Forward, the two animations the girl plays in these tests, and throws for the
// others.
class AnimationPresenter : public virtual Kavu::Brask::Core::Animations::Presenters::IAnimationPresenter,
                           public virtual Kavu::Platform::Engine::Managed {
public:
    explicit AnimationPresenter(Waits& waits) : _waits(waits) {}

    Tasks Fail(bool immediate) override { return Play("Fail", immediate); }
    Tasks Forward() override { return Play("Forward", false); }
    Tasks Run(bool) override { return Unused(); }
    Tasks Turn(bool) override { return Unused(); }
    Tasks Kill(bool) override { return Unused(); }
    Tasks Jump(bool) override { return Unused(); }
    Tasks Fight() override { return Unused(); }
    Tasks Backward() override { return Unused(); }
    Tasks Die(Gameplay::Items::Persons::Hits::HitPlace, bool) override { return Unused(); }
    Tasks Die(bool) override { return Unused(); }
    Tasks HitReact(Gameplay::Items::Persons::Hits::HitPlace, bool) override { return Unused(); }

private:
    // The counter is shared by all parameters and numbers the waits in order of play. Two Fails
    // give Fail1Finished and Fail2Finished, which lets a test end the second without the first; a
    // Forward played first would be Forward1Finished.
    Tasks Play(const std::string& parameter, bool immediate) {
        Record("Girl", parameter, {{"immediate", immediate ? "True" : "False"}});
        const auto number = std::to_string(++_count);
        // The first task is completed already and the second stays open until the test ends it, so
        // only code that awaits the second is held up.
        return std::make_shared<Kavu::Brask::Core::Animations::AnimatorStateTasks<GirlState>>(
            GirlState::StreetSet, Async::CompletedTask(), _waits.Next(parameter + number + "Finished"));
    }
    static Tasks Unused() { throw Kavu::Platform::Engine::NotImplementedError(); }

    Waits& _waits;
    int _count = 0;
};

// Records the interval and the target of each wait; the test ends it.
class GapAwaiter : public virtual Gameplay::Gaps::IGapAwaiter, public virtual Kavu::Platform::Engine::Managed {
public:
    explicit GapAwaiter(Waits& waits) : _waits(waits) {}

    Async::Task<> AwaitGapAsync(float, std::shared_ptr<const Gameplay::IHasDistance>) override { return Unused(); }
    Async::Task<> AwaitGapAsync(std::shared_ptr<const Gameplay::Gaps::IGapInterval>,
                                std::shared_ptr<const Gameplay::IHasDistance>) override {
        return Unused();
    }
    // The overload with a cancellation token is the one that answers; the other two throw, which
    // pins down how the handler and the chaser wait for a gap.
    Async::Task<> AwaitGapAsync(std::shared_ptr<const Gameplay::Gaps::IGapInterval> gapInterval,
                                std::shared_ptr<const Gameplay::IHasDistance>, Async::CancellationToken) override {
        // The limits are read from the concrete interval. A cast to a reference throws on any
        // other kind of interval, so a wrong type cannot pass unnoticed.
        const auto& interval = dynamic_cast<const Gameplay::Gaps::GapInterval&>(*gapInterval);
        Record("GapAwaiter", "AwaitGapAsync",
               {{"min", Kavu::Platform::Text::FormatFloat(interval.MinValue())},
                {"max", Kavu::Platform::Text::FormatFloat(interval.MaxValue())}});
        return _waits.Next("Gap");
    }
    bool IsGapMatch(const Gameplay::Gaps::IGapInterval&, const Gameplay::IHasDistance&) const override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
    bool IsGapMatch(float, const Gameplay::IHasDistance&) const override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }

private:
    static Async::Task<> Unused() { throw Kavu::Platform::Engine::NotImplementedError(); }
    Waits& _waits;
};

class Cover : public virtual Gameplay::UI::Fading::IFadingScreenController,
              public virtual Kavu::Platform::Engine::Managed {
public:
    explicit Cover(Waits& waits) : _waits(waits) {}
    Async::Task<> ShowAsync() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    // The wait named Hide is never completed by a test, which shows that the handler does not hold
    // the scene back for the cover.
    Async::Task<> HideAsync() override {
        Record("Cover", "HideAsync");
        return _waits.Next("Hide");
    }

private:
    Waits& _waits;
};

class StreetCameras : public virtual Street::Cameras::Presenters::IHospitalStreetCameraPresenter,
                      public virtual Kavu::Platform::Engine::Managed {
public:
    explicit StreetCameras(Waits& waits) : _waits(waits) {}
    // The one camera change with a task: its wait, Settled, is the first thing the handler stops
    // at. The other three only leave their line in the log.
    Async::Task<> SetGiantAttacksGirlCameraAsync() override {
        Record("StreetCameras", "SetGiantAttacksGirlCameraAsync");
        return _waits.Next("Settled");
    }
    void SetGiantTurnsToPlayerCamera() override { Record("StreetCameras", "SetGiantTurnsToPlayerCamera"); }
    void SetFightCamera() override { Record("StreetCameras", "SetFightCamera"); }
    void SetRunCamera() override { Record("StreetCameras", "SetRunCamera"); }

private:
    Waits& _waits;
};

// The girl's own cameras, logged under a different subject from the street's, so that a test can
// tell which of the two presenters was asked for the same view.
class GirlCameras : public virtual Girls::Cameras::Presenters::IGirlHospitalStreetCameraPresenter,
                    public virtual Kavu::Platform::Engine::Managed {
public:
    void SetGiantAttacksGirlCamera() override { Record("GirlCameras", "SetGiantAttacksGirlCamera"); }
    void SetGiantTurnsToPlayerCamera() override { Record("GirlCameras", "SetGiantTurnsToPlayerCamera"); }
};

class ChaserProvider : public virtual Gameplay::Spawning::Deactivation::IChaserProvider<Girls::Chasers::IGirlChaser>,
                       public virtual Kavu::Platform::Engine::Managed {
public:
    // Holds what was last passed to StartChasing, for a comparison by identity.
    std::shared_ptr<Girls::Chasers::IGirlChaser> chaser;
    void StartChasing(std::shared_ptr<Girls::Chasers::IGirlChaser> value) override {
        Record("ChaserProvider", "StartChasing");
        chaser = std::move(value);
    }
    void StopChasing() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Gameplay::Spawning::Deactivation::IssueChaserResult<Girls::Chasers::IGirlChaser> Get(std::int32_t) override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
};

class PersonPresenter : public virtual Gameplay::Items::Persons::IPersonPresenterImpl,
                        public virtual Kavu::Platform::Engine::Managed {
public:
    explicit PersonPresenter(Waits& waits) : _waits(waits) {}
    // Logged under Girl, like her animations, and left pending in every test, as GiantPlay is.
    Async::Task<> PlayAsync() override {
        Record("Girl", "PlayAsync");
        return _waits.Next("GirlPlay");
    }

private:
    Waits& _waits;
};

class Positioner : public virtual Gameplay::Items::Persons::Chasers::IChaserPositioner<GirlState>,
                   public virtual Kavu::Platform::Engine::Managed {
public:
    explicit Positioner(Waits& waits) : _waits(waits) {}
    // Records all three arguments as text and lasts until the test completes Placed, so what
    // follows the placing can be checked apart from it.
    Async::Task<> PositionAsync(GirlState state, float gapToPlayer, bool behind) override {
        Record("Positioner", "PositionAsync",
               {{"state", Kavu::Platform::Text::EnumName(state)},
                {"gap", Kavu::Platform::Text::FormatFloat(gapToPlayer)},
                {"behind", behind ? "True" : "False"}});
        return _waits.Next("Placed");
    }

private:
    Waits& _waits;
};

class GirlTest : public Kavu::Testing::EngineFixture {
protected:
    // Waits such as Hide and GirlPlay are still open when a test ends; they are dropped before the
    // engine is torn down.
    void TearDown() override {
        waits.DropPending();
        EngineFixture::TearDown();
    }

    // Reads the player field at each call, through the captured fixture, so the function must not
    // be used after the fixture is gone.
    Kavu::Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> PlayerFunc() {
        return Kavu::Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer>([this] { return player; });
    }

    // Without an argument the handler gets the fake gap awaiter. The cover, the person presenter
    // and the street cameras are made anew for each handler, because tests see them only through
    // the log; the rest are the fixture's own objects.
    std::shared_ptr<Girls::Reached::Other::GirlGiantBossHandler> MakeHandler(
        std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gaps = nullptr) {
        return std::make_shared<Girls::Reached::Other::GirlGiantBossHandler>(
            chasers, PlayerFunc(), animation, gaps ? gaps : gapAwaiter, std::make_shared<Cover>(waits), girlCameras,
            chaser, std::make_shared<PersonPresenter>(waits), std::make_shared<StreetCameras>(waits));
    }

    // Declared first because the initializers below pass it on by reference; it is also destroyed
    // after them.
    Waits waits;
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Giant> giant = std::make_shared<Giant>(waits);
    std::shared_ptr<AnimationPresenter> animation = std::make_shared<AnimationPresenter>(waits);
    std::shared_ptr<GapAwaiter> gapAwaiter = std::make_shared<GapAwaiter>(waits);
    std::shared_ptr<GirlCameras> girlCameras = std::make_shared<GirlCameras>();
    std::shared_ptr<ChaserProvider> chasers = std::make_shared<ChaserProvider>();
    // The real chaser on fake parts. Its initializer uses the gap awaiter, the animation and the
    // player function, so it stays below those fields.
    std::shared_ptr<Girls::Chasers::GirlChaserImpl> chaser = std::make_shared<Girls::Chasers::GirlChaserImpl>(
        gapAwaiter, animation, PlayerFunc(), std::make_shared<Positioner>(waits));
};

// The task is completed when the call returns: the handler checks for life before it waits for
// anything, the camera included.
TEST_F(GirlTest, ADeadGiantPlaysNothing) {
    giant->alive = false;
    const auto handled = MakeHandler()->HandleAsync(giant);
    ASSERT_TRUE(handled.IsCompleted());
    EXPECT_TRUE(Engine().Events().Find({"fake", "", "", {}}).empty());
}

// Walks the handler through its four stops in order: the camera has settled, the giant is within
// the gap, the giant has turned, the second Fail has finished. Each completion releases just the
// calls up to the next stop.
TEST_F(GirlTest, TheGiantAttacksTheGirlThenTurnsToThePlayerWhileSheBlocksAndStumbles) {
    const auto handled = MakeHandler()->HandleAsync(giant);
    // Nothing follows the camera switch before its view has settled.
    RunFor(100);
    ExpectNotLogged(Call("ChaserProvider", "StartChasing"));
    waits.Complete("Settled");
    // Both come to life and the cover starts lifting, none of it awaited, while the giant closes in.
    ExpectSequence({Call("StreetCameras", "SetGiantAttacksGirlCameraAsync"), Call("ChaserProvider", "StartChasing"),
                    Call("Giant", "PlayAsync"), Call("Girl", "PlayAsync"), Call("Cover", "HideAsync"),
                    Call("GapAwaiter", "AwaitGapAsync", {{"min", "-998.7"}, {"max", "1.3"}})});
    // The chaser handed to the provider is the very one the handler was built with, not a copy or
    // a new one.
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(chasers->chaser, chaser));
    // The giant is still on his way, so the player must not have been called in yet.
    ExpectNotLogged(Call("Player", "SaveGirlAsync"));

    waits.Complete("Gap");
    // The first Fail is asked for in the same step as the giant's turn, right after it, so she
    // blocks while he is turning.
    ExpectSequence({Call("GapAwaiter", "AwaitGapAsync"), Call("GirlCameras", "SetGiantTurnsToPlayerCamera"),
                    Call("Player", "SaveGirlAsync"), Call("Giant", "StartTurnAnimationAsync"),
                    Call("Girl", "Fail", {{"immediate", "False"}})});
    // The second Fail waits for the giant's turn; the block's own end is not waited for.
    EXPECT_EQ(Engine().Events().Find(Call("Girl", "Fail")).size(), 1U);
    waits.Complete("Turn");
    EXPECT_EQ(Engine().Events().Find(Call("Girl", "Fail")).size(), 2U);
    // Ending the first Fail changes nothing: the handling is complete only with the second one,
    // which was asked for after the turn.
    waits.Complete("Fail1Finished");
    EXPECT_FALSE(handled.IsCompleted());
    waits.Complete("Fail2Finished");
    EXPECT_TRUE(handled.IsCompleted());
    EXPECT_FALSE(handled.IsFaulted());
    // The handler holds the girl's cameras too, but the attack view is asked of the street's
    // presenter only; from hers it takes the turn to the player.
    ExpectNotLogged(Call("GirlCameras", "SetGiantAttacksGirlCamera"));
}

// The player is passed where a giant is expected. The cast fails inside the task, so HandleAsync
// itself returns normally, Result rethrows the error, and no fake has been called by then.
TEST_F(GirlTest, AnItemOtherThanTheGiantFailsWithTheInvalidCast) {
    const auto handled = MakeHandler()->HandleAsync(player);
    ASSERT_TRUE(handled.IsFaulted());
    EXPECT_THROW(handled.Result(), Kavu::Platform::Engine::InvalidCastError);
    EXPECT_TRUE(Engine().Events().Find({"fake", "", "", {}}).empty());
}

// The chaser goes in three steps, each held back by the one before: placing at 10 in front, the
// wait for the gap, and the Forward animation.
TEST_F(GirlTest, TheGirlComesTenAheadFacingThePlayerAndWalksToTheStopAtThree) {
    const auto came = chaser->ComeToPlayerAsync();
    ExpectLogged(Call("Positioner", "PositionAsync", {{"state", "FinalSet"}, {"gap", "10"}, {"behind", "False"}}));
    ExpectNotLogged(Call("GapAwaiter", "AwaitGapAsync"));
    waits.Complete("Placed");
    // The upper limit is the stop at 3 and the lower one lies 1000 below it, 3 - 1000 = -997, so a
    // gap that has already shrunk past the stop still matches.
    ExpectLogged(Call("GapAwaiter", "AwaitGapAsync", {{"min", "-997"}, {"max", "3"}}));
    ExpectNotLogged(Call("Girl", "Forward"));
    waits.Complete("Gap");
    ExpectLogged(Call("Girl", "Forward"));
    // Done as soon as the walk has been asked for.
    EXPECT_TRUE(came.IsCompleted());
    // The wait Forward1Finished is still open at this point, which shows that the chaser does not
    // stay for the end of the animation.
    EXPECT_FALSE(came.IsFaulted());
}

// DenyDestroy returns quietly, and Destroy throws after it. Code that handles chasers in general
// may deny destruction of this one but must not ask for it.
TEST_F(GirlTest, TheGirlsChaserCannotBeDestroyedAndDenyingItChangesNothing) {
    chaser->DenyDestroy();
    EXPECT_THROW(chaser->Destroy(), Kavu::Platform::Engine::NotImplementedError);
}

// A person of one kind, and nothing else: whatever else is asked of it throws.
class KindOnly : public Kavu::Testing::PersonStub {
public:
    explicit KindOnly(Gameplay::Items::ItemKind kind) : _kind(kind) {}
    Gameplay::Items::ItemKind ItemKind() const override { return _kind; }

private:
    Gameplay::Items::ItemKind _kind;
};

// Makes a person core that answers nothing, so that the girl's own answers show.
class CoreFactory : public virtual Gameplay::Items::Persons::PathItems::IPersonImplFactory {
public:
    std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson> Create(
        const Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters&,
        Gameplay::Items::ItemKind itemKind) override {
        // Checks from inside the factory that the girl asks for a core of her own kind.
        EXPECT_EQ(itemKind, Gameplay::Items::ItemKind::Girl);
        return std::make_shared<Kavu::Testing::PersonStub>();
    }
};

// Asks the girl about five kinds of onlooker, her own kind and the giant among them, and only the
// player gets a yes. Her core is a bare stub, so these answers come from the girl herself.
TEST_F(GirlTest, OnlyThePlayerSeesTheGirlAndNoneAsksWhetherSheLives) {
    CoreFactory cores;
    const auto girl = std::make_shared<Girls::PathItems::Girl>(
        Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters(40.0f, 0, true, 1), cores, chaser);
    using Kind = Gameplay::Items::ItemKind;
    struct Case {
        Kind asking;
        bool detectable;
    };
    for (const auto& each :
         {Case{.asking = Kind::Player, .detectable = true}, Case{.asking = Kind::GiantBoss, .detectable = false},
          Case{.asking = Kind::Hobo, .detectable = false}, Case{.asking = Kind::Dog, .detectable = false},
          Case{.asking = Kind::Girl, .detectable = false}}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(each.asking));
        EXPECT_EQ(girl->IsDetectableFor(std::make_shared<KindOnly>(each.asking)), each.detectable);
    }
    // A missing onlooker counts as one that cannot see her; it is not an error.
    EXPECT_FALSE(girl->IsDetectableFor(nullptr));
    // Her walk to the player is her chaser's.
    girl->DenyDestroy();
    // Only the start of the walk is checked, as proof that the call reaches the chaser. It stays
    // at the wait for Placed, which TearDown drops.
    const auto came = girl->ComeToPlayerAsync();
    ExpectLogged(Call("Positioner", "PositionAsync", {{"state", "FinalSet"}}));
}

// The girl stands at 0; a gap is the target's distance.
class GirlAtZero : public virtual Gameplay::Gaps::IGapCalculatorImpl, public virtual Kavu::Platform::Engine::Managed {
public:
    // The signed gap, so a target behind the girl would give a negative value; with her at 0 a
    // giant at 1.31 gives exactly 1.31.
    float GetGapTo(const Gameplay::IHasDistance& target) const override { return target.Distance(); }
    float GetAbsGapTo(const Gameplay::IHasDistance& target) const override { return std::abs(target.Distance()); }
    // Throws, so the real gap awaiter can pass here only by using the two gap readings above.
    bool IsGapGreater(float, float) const override { throw Kavu::Platform::Engine::NotImplementedError(); }
};

// Uses the real GapAwaiter, so no wait named Gap exists here and the distance set on the giant
// decides when the handler goes on.
TEST_F(GirlTest, ThePlayerIsCalledInInTheFrameTheGiantComesWithinItsGapOnTheVirtualClock) {
    giant->distance = 20.0f;
    const auto handled =
        MakeHandler(std::make_shared<Gameplay::Gaps::GapAwaiter>(std::make_shared<GirlAtZero>()))->HandleAsync(giant);
    waits.Complete("Settled");
    // All three distances lie above the upper limit of 1.3, the last by only 0.01. Each is held
    // for 100 ms, so the awaiter has time to look at it and still must not let go.
    for (const float distance : {20.0f, 5.0f, 1.31f}) {
        SCOPED_TRACE(distance);
        giant->distance = distance;
        RunFor(100);
        ExpectNotLogged(Call("Player", "SaveGirlAsync"));
    }
    // Exactly the upper limit, which counts as within the gap. A single frame is enough, so the
    // distance is looked at in every frame and not at longer intervals.
    giant->distance = 1.3f;
    RunFrames(1);
    ExpectLogged(Call("Player", "SaveGirlAsync"));
}

// Builds a container with the girl's registrations and checks each keyed factory with keys it
// knows and keys it does not.
TEST_F(GirlTest, HerTablesHoldTheGiantAloneAndHerModeTableTwoActionSetsThatThrowAtTheCall) {
    namespace DI = Kavu::Platform::DI;
    namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
    using Kind = Gameplay::Items::ItemKind;
    DI::ContainerBuilder builder;
    builder.SetOrigin("Girl (GirlScope)");
    // Registered as a finished instance, since its many parts are the fixture's fakes; the gap and
    // the two action sets are left to the container to build.
    builder.RegisterInstance<Girls::Reached::Other::GirlGiantBossHandler>(MakeHandler()).AsSelf();
    builder.Register<Girls::Reached::Other::GirlGiantBossGap>(DI::Lifetime::Singleton).AsSelf();
    builder.Register<Girls::Timings::GirlRunnerTimingActions>(DI::Lifetime::Singleton).AsSelf();
    builder.Register<Girls::Timings::GirlFightingTimingActions>(DI::Lifetime::Singleton).AsSelf();
    // The factories are registered by their interfaces, and the test resolves them by those, as
    // their users would.
    builder.Register<ByKey::GirlItemHandlerFactory>(DI::Lifetime::Singleton).AsInterfaces();
    builder.Register<ByKey::GirlReachedItemGapFactory>(DI::Lifetime::Singleton).AsInterfaces();
    builder.Register<ByKey::GirlTimingActionsFactory>(DI::Lifetime::Singleton).AsInterfaces();
    const auto container = builder.Build();
    const auto handlers = container->Resolve<ByKey::IItemHandlerFactory>();
    const auto gaps = container->Resolve<ByKey::IReachedItemGapFactory>();
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Girls::Reached::Other::GirlGiantBossHandler>(handlers->Create(Kind::GiantBoss)));
    const auto reach = gaps->Create(Kind::GiantBoss);
    // Stops the test if the gap has the wrong type or is missing, because the checks below call
    // it.
    ASSERT_TRUE(std::dynamic_pointer_cast<Girls::Reached::Other::GirlGiantBossGap>(reach));
    struct Case {
        float gap;
        bool reached;
    };
    // The four values sit on both sides of each limit: 0 is out and 0.01 is in, 20 is in and 20.01
    // is out. The gap is thus open at 0 and closed at 20, and a giant level with the girl is not
    // handled.
    for (const auto& each : {Case{.gap = 0.0f, .reached = false}, Case{.gap = 0.01f, .reached = true},
                             Case{.gap = 20.0f, .reached = true}, Case{.gap = 20.01f, .reached = false}}) {
        EXPECT_EQ(reach->GapToHandle()->IsMatch(each.gap), each.reached) << each.gap;
    }
    // Each call makes a new interval. Both pointers are alive during the comparison, so different
    // addresses do mean two objects.
    EXPECT_NE(reach->GapToHandle().get(), reach->GapToHandle().get());
    // For the same unknown key the two tables are asked in two ways: Create throws an error that
    // names the key, while TryCreate answers false without throwing.
    for (const auto kind : {Kind::Player, Kind::Girl, Kind::Hobo, Kind::ScorpionBoss, Kind::Unknown}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(kind));
        Kavu::Testing::ExpectKavuException([&] { (void)handlers->Create(kind); }, "No implementation for key",
                                           {"Origin", "type", "key"});
        std::shared_ptr<Gameplay::Gaps::IReachedItemGap> gap;
        EXPECT_FALSE(gaps->TryCreate(kind, gap));
    }

    const auto modes = container->Resolve<ByKey::ITimingActionsFactory>();
    const auto runner = modes->Create(Gameplay::GameplayMode::Runner);
    const auto fighting = modes->Create(Gameplay::GameplayMode::Fighting);
    EXPECT_TRUE(std::dynamic_pointer_cast<Girls::Timings::GirlRunnerTimingActions>(runner));
    EXPECT_TRUE(std::dynamic_pointer_cast<Girls::Timings::GirlFightingTimingActions>(fighting));
    // Both action sets can be created and throw only when one of their actions is called, directly
    // from the call and not through the returned task. Resolving them for the girl is therefore
    // harmless until someone uses them.
    for (const auto& actions : {runner, fighting}) {
        EXPECT_THROW((void)actions->FailAsync(), Kavu::Platform::Engine::NotImplementedError);
        EXPECT_THROW((void)actions->AttackAsync(), Kavu::Platform::Engine::NotImplementedError);
        EXPECT_THROW((void)actions->DodgeAsync(), Kavu::Platform::Engine::NotImplementedError);
    }
    std::shared_ptr<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions> none;
    // The mode None has no entry, and asking for it with TryCreate gives false.
    EXPECT_FALSE(modes->TryCreate(Gameplay::GameplayMode::None, none));
    // Disposed last, after the final use of the factories that were resolved from it.
    container->Dispose();
}

}  // namespace
