/*
 * Runs whole fights through the real factory with scripted taps and outcomes, and compares the
 * order of calls made on the fakes. The player, rival, input, exchange handler, camera and killing
 * fakes append to one shared list, so the order across them can be checked, and a cursor returns
 * just the entries added since the last look. Most fakes answer at once; a fight pauses only at
 * the rival's first approach and at the two rivals' parts of an exchange. Completing one of those
 * runs the fight on to its next pause within the same call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/di/instances/ReachedFunc.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "persons/fightings/FightingFactory.h"
#include "persons/fightings/IFighter.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"
#include "tests/persons/fightings/RecordingPlayerCameraPresenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/stubs/EnemyStub.h"
#include "tests/support/stubs/PlayerStub.h"

namespace Kavu::Testing {
namespace {

namespace Async = Platform::Async;
namespace Gameplay = Brask::Gameplay;
namespace Persons = Brask::Gameplay::Items::Persons;
namespace Scenarios = Persons::Players::Reached::Kinds::Enemies::Scenarios;
using Calls = std::vector<std::string>;
using Gameplay::Timings::Pendulum::PendulumKind;
using Gameplay::Timings::Pendulum::Timings::Timing;
using Scenarios::Outcome;

// Whole numbers come out without decimals, so 10.0f reads as 10 in the expected calls.
std::string Number(float value) {
    return Platform::Text::FormatFloat(value);
}

class FakePlayer : public PlayerStub {
public:
    explicit FakePlayer(std::shared_ptr<Calls> calls) : _calls(std::move(calls)) {}

    // Being sent to a place does not change the position or direction; they change when a test
    // assigns them, which lets a test tell a place fixed at the start from one computed anew.
    float Distance() const override { return distance; }
    bool BackwardDirection() const override { return backward; }
    Async::Task<> GoToFightingAsync(float target) override {
        _calls->push_back("player.GoToFighting " + Number(target));
        return Async::CompletedTask();
    }
    Async::Task<> FinishFightingAsync() override {
        _calls->push_back("player.FinishFighting");
        return Async::CompletedTask();
    }

    float distance = 10.0f;
    bool backward = false;

private:
    std::shared_ptr<Calls> _calls;
};

// The reached hobo: it steps to 4 ahead of where it is sent and chooses the bar kinds; its first step waits for
// the test.
class FakeRival : public EnemyStub, public virtual Persons::Fightings::IFighter {
public:
    FakeRival(std::shared_ptr<Calls> calls, std::shared_ptr<Gameplay::IGameplayModeProvider> mode)
        : _calls(std::move(calls)), _mode(std::move(mode)) {}

    Gameplay::Items::ItemKind ItemKind() const override { return Gameplay::Items::ItemKind::Hobo; }
    float Distance() const override { return 14.0f; }
    Async::Task<> GoToFightingAsync(float) override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> GoToFightingAsync(std::shared_ptr<const Gameplay::IHasDistanceAndDirection> rival) override {
        // Logs the place worked out from the position it is given: at 10 facing forward the gap of
        // 4 gives 14, at 10 facing backward it gives 6.
        _calls->push_back("enemy.GoToFighting " + Number(rival->GetDistanceAtGap(4.0f, false)));
        // Hands out the pending first task once and leaves a completed one behind, so later
        // approaches end immediately.
        return std::exchange(_firstApproach, Async::CompletedTask());
    }
    Async::Task<> GoToFightingAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> FinishFightingAsync() override {
        _calls->push_back("enemy.FinishFighting");
        return Async::CompletedTask();
    }
    PendulumKind IssueNext(const std::vector<Timing>& timings) override {
        std::string queue;
        for (const auto timing : timings) {
            // The comma goes in only once the queue has text, so no timings give [] and two give
            // [Normal,Bad].
            queue += (queue.empty() ? "" : ",") + Platform::Text::EnumName(timing);
        }
        // The mode is read at the moment of the call, which proves it was already switched to
        // fighting before the first bar was chosen.
        _calls->push_back("enemy.IssueNext [" + queue + "] mode=" + Platform::Text::EnumName(_mode->GameplayMode()));
        // The fixed kind reappears in the input's entry, showing that the rival's choice is what
        // the player is asked to time.
        return PendulumKind::EasyHoboFighting;
    }

    // Must stay declared before the private task, whose initialiser takes its task from this
    // source.
    Async::CompletionSource<> firstApproach;

private:
    std::shared_ptr<Calls> _calls;
    std::shared_ptr<Gameplay::IGameplayModeProvider> _mode;
    Async::Task<> _firstApproach = firstApproach.GetTask();
};

class ScriptedInput : public virtual Gameplay::Timings::Input::IUserInputAwaiter,
                      public virtual Platform::Engine::Managed {
public:
    // The script needs a timing for every exchange the fight reaches, because taking the front of
    // an empty deque is undefined.
    ScriptedInput(std::shared_ptr<Calls> calls, std::deque<Timing> timings)
        : _calls(std::move(calls)), _timings(std::move(timings)) {}

    Async::Task<Timing> AwaitUserInputAsync(
        PendulumKind, std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter>) override {
        throw Platform::Engine::NotImplementedError();
    }
    Async::Task<Timing> AwaitUserInputAsync(
        PendulumKind kind,
        std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>> presenters) override {
        // The number of presenters is logged so that a fight passing slow motion helpers would no
        // longer match the expected entry.
        _calls->push_back("input " + Platform::Text::EnumName(kind) +
                          " presenters=" + std::to_string(presenters.size()));
        const auto timing = _timings.front();
        _timings.pop_front();
        return Async::FromResult(timing);
    }

private:
    std::shared_ptr<Calls> _calls;
    std::deque<Timing> _timings;
};

// Answers each exchange with the next scripted outcome; the rivals' parts end when the test says.
class ScriptedTimingHandler : public virtual Scenarios::ITimingHandler, public virtual Platform::Engine::Managed {
public:
    // Separate sources let the test end the two rivals' parts in either order.
    struct Parts {
        Async::CompletionSource<> player;
        Async::CompletionSource<> enemy;
    };

    ScriptedTimingHandler(std::shared_ptr<Calls> calls, std::deque<Outcome> outcomes)
        : _calls(std::move(calls)), _outcomes(std::move(outcomes)) {}

    Async::Task<Scenarios::TimingHandlerResult> HandleRunnerAsync(Timing) override {
        throw Platform::Engine::NotImplementedError();
    }
    // The outcome is known at once while both animations are still pending. That is what lets a
    // test check which outcomes wait for them and which do not. As with the timings, one outcome
    // is needed per exchange.
    Async::Task<Scenarios::TimingHandlerResult> HandleFightingAsync(Timing timing) override {
        _calls->push_back("handler " + Platform::Text::EnumName(timing));
        const auto outcome = _outcomes.front();
        _outcomes.pop_front();
        // Added before its tasks are taken. Growing a deque at the end leaves references to
        // earlier parts valid.
        parts.emplace_back();
        return Async::FromResult(Scenarios::TimingHandlerResult(
            outcome,
            std::make_shared<Scenarios::RivalAnimations>(parts.back().player.GetTask(), parts.back().enemy.GetTask())));
    }

    std::deque<Parts> parts;

private:
    std::shared_ptr<Calls> _calls;
    std::deque<Outcome> _outcomes;
};

class RecordingKilling : public virtual Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling,
                         public virtual Platform::Engine::Managed {
public:
    RecordingKilling(std::shared_ptr<Calls> calls, const void* rival) : _calls(std::move(calls)), _rival(rival) {}

protected:
    Async::Task<> KillEnemyAsync(std::shared_ptr<Gameplay::IHasDistance> enemy,
                                 std::shared_ptr<Brask::Application::Scores::ICanShowScore>) override {
        // The cast to a void pointer yields the address of the complete object. The enemy arrives
        // through a different base than the one the test holds, so comparing the base pointers
        // directly could miss that both are the same rival.
        _calls->push_back(std::string("kill ") +
                          (dynamic_cast<const void*>(enemy.get()) == _rival ? "the reached enemy" : "another"));
        return Async::CompletedTask();
    }

private:
    std::shared_ptr<Calls> _calls;
    const void* _rival;
};

class RecordingKillings : public virtual Brask::Generated::Factories::ByKey::IFightingKillingFactory,
                          public virtual Platform::Engine::Managed {
public:
    RecordingKillings(std::shared_ptr<Calls> calls, const void* rival) : _calls(std::move(calls)), _rival(rival) {}

    std::shared_ptr<Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling> Create(
        Gameplay::Items::ItemKind key) override {
        // Logged apart from the kill itself, so a killing created for a fight that was not won
        // would show up as well.
        _calls->push_back("killings.Create " + Platform::Text::EnumName(key));
        return std::make_shared<RecordingKilling>(_calls, _rival);
    }
    bool TryCreate(Gameplay::Items::ItemKind,
                   std::shared_ptr<Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling>&) override {
        throw Platform::Engine::NotImplementedError();
    }

private:
    std::shared_ptr<Calls> _calls;
    const void* _rival;
};

class FightingTest : public EngineFixture {
protected:
    // The fight against the rival, with the judgements the taps give and the outcomes the exchanges end in.
    Async::Task<Outcome> Fight(std::deque<Timing> timings, std::deque<Outcome> outcomes) {
        // Kept in the fixture so that a test can end the parts; it is null until a fight has been
        // started.
        handler = std::make_shared<ScriptedTimingHandler>(calls, std::move(outcomes));
        // Rival and player are passed as functions over the fixture, so they are looked up when
        // called. The factory handle is local and is gone when this returns, while the fight it
        // started is usually still waiting.
        const auto factory = std::make_shared<Persons::Fightings::FightingFactory>(
            Brask::Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>([this] { return rival; }),
            Brask::Core::DI::Instances::ReachedFunc<Persons::Fightings::IFighter>([this] { return rival; }),
            std::make_shared<RecordingKillings>(calls, dynamic_cast<const void*>(rival.get())), mode,
            std::make_shared<RecordingPlayerCameraPresenter>(calls),
            Platform::DI::Func<Persons::Players::IPlayer>([this] { return player; }), handler,
            std::make_shared<ScriptedInput>(calls, std::move(timings)));
        return factory->FightAsync(rival);
    }

    // The calls made since the last read.
    Calls Since() {
        // Copies from the cursor to the end, then moves the cursor, so a second read without new
        // calls in between is empty.
        Calls recent(calls->begin() + static_cast<std::ptrdiff_t>(_read), calls->end());
        _read = calls->size();
        return recent;
    }

    // The fakes below are built from the list and the mode, so both must stay declared before
    // them.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::shared_ptr<Gameplay::GameplayModeProvider> mode = std::make_shared<Gameplay::GameplayModeProvider>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>(calls);
    std::shared_ptr<FakeRival> rival = std::make_shared<FakeRival>(calls, mode);
    std::shared_ptr<ScriptedTimingHandler> handler;

private:
    std::size_t _read = 0;
};

// Follows a fight of three exchanges from pause to pause, checking at each one that nothing ran
// early.
TEST_F(FightingTest, DrawDrawWinShowsThreeBarsOverTheGrowingQueueAndKillsTheReachedEnemyOnce) {
    const auto fight =
        Fight({Timing::Normal, Timing::Bad, Timing::Perfect}, {Outcome::Draw, Outcome::Draw, Outcome::PlayerWin});
    // The player takes the stance where it stands; the enemy walks to 4 ahead of it, and no bar runs before both
    // are in place.
    EXPECT_EQ(Since(), (Calls{"player.GoToFighting 10", "enemy.GoToFighting 14"}));
    EXPECT_EQ(mode->GameplayMode(), Gameplay::GameplayMode::Fighting);
    // The player is already in place, so this frees the first bar. The fight then runs through
    // input and handler and stops at the pending parts of the draw.
    rival->firstApproach.TrySetResult();
    EXPECT_EQ(Since(), (Calls{"enemy.IssueNext [] mode=Fighting", "input EasyHoboFighting presenters=0",
                              "camera.SetFightCameraAsync", "handler Normal", "camera.SetFightPendulumCamera"}));

    // The player dodged back; each rival returns to its start place once its own part is over.
    player->distance = 8.0f;
    handler->parts[0].enemy.TrySetResult();
    EXPECT_EQ(Since(), (Calls{"enemy.GoToFighting 14"}));
    // The second part to end frees the next bar, whose queue now holds the first timing.
    handler->parts[0].player.TrySetResult();
    EXPECT_EQ(Since(), (Calls{"player.GoToFighting 10", "enemy.IssueNext [Normal] mode=Fighting",
                              "input EasyHoboFighting presenters=0", "camera.SetFightCameraAsync", "handler Bad",
                              "camera.SetFightPendulumCamera"}));

    // The reverse order from the first draw: the player's part ends first, and the player returns
    // without waiting for the enemy.
    handler->parts[1].player.TrySetResult();
    EXPECT_EQ(Since(), (Calls{"player.GoToFighting 10"}));
    handler->parts[1].enemy.TrySetResult();
    // After the win the fight goes on to the kill with the third pair of parts still pending, and
    // neither rival is sent back to its place. Both are released from the fight only after the
    // kill.
    EXPECT_EQ(Since(), (Calls{"enemy.GoToFighting 14", "enemy.IssueNext [Normal,Bad] mode=Fighting",
                              "input EasyHoboFighting presenters=0", "camera.SetFightCameraAsync", "handler Perfect",
                              "camera.SetFightPendulumCamera", "killings.Create Hobo", "kill the reached enemy",
                              "player.FinishFighting", "enemy.FinishFighting"}));
    // A fatal check, so the result is read only from a finished fight.
    ASSERT_TRUE(fight.IsCompleted());
    EXPECT_EQ(fight.Result(), Outcome::PlayerWin);
    // The fight leaves the mode as it set it; changing it back is up to the caller.
    EXPECT_EQ(mode->GameplayMode(), Gameplay::GameplayMode::Fighting);
    // Recorded once each: begun at the start, ended once the kill is done.
    ExpectSequence({{"game", "Fighting", "FightBegun", {{"enemy", "Hobo"}}},
                    {"game", "Fighting", "FightEnded", {{"outcome", "PlayerWin"}, {"exchanges", "3"}}}});
    // The empty verb matches both entries. The count catches a repeated one, which the sequence
    // above would let pass.
    EXPECT_EQ(Engine().Events().Find({"game", "Fighting", "", {}}).size(), 2u);
}

TEST_F(FightingTest, AFirstExchangeLostEndsAtOnceWithoutKillOrReApproach) {
    const auto fight = Fight({Timing::Bad}, {Outcome::PlayerLose});
    rival->firstApproach.TrySetResult();
    // The loss skips the killing altogether: none is even created. Both rivals still finish
    // fighting, as they do after a win.
    EXPECT_EQ(Since(), (Calls{"player.GoToFighting 10", "enemy.GoToFighting 14", "enemy.IssueNext [] mode=Fighting",
                              "input EasyHoboFighting presenters=0", "camera.SetFightCameraAsync", "handler Bad",
                              "camera.SetFightPendulumCamera", "player.FinishFighting", "enemy.FinishFighting"}));
    ASSERT_TRUE(fight.IsCompleted());
    EXPECT_EQ(fight.Result(), Outcome::PlayerLose);
    ExpectLogged({"game", "Fighting", "FightEnded", {{"outcome", "PlayerLose"}, {"exchanges", "1"}}});
    // Ending the parts after the fight is over must not send anyone back to a place.
    handler->parts[0].player.TrySetResult();
    handler->parts[0].enemy.TrySetResult();
    EXPECT_TRUE(Since().empty());
}

TEST_F(FightingTest, ThePlacesFollowTheDirectionThePlayerFacedAtTheStart) {
    // Facing backward at 10 puts the enemy at 10 - 4 = 6.
    player->backward = true;
    const auto fight = Fight({Timing::Normal, Timing::Bad}, {Outcome::Draw, Outcome::PlayerLose});
    rival->firstApproach.TrySetResult();
    // Turned after the start but before the draw's re-approach. A direction read anew would place
    // the enemy at 14 the second time.
    player->backward = false;
    handler->parts[0].player.TrySetResult();
    handler->parts[0].enemy.TrySetResult();
    const auto calls = Since();
    // One entry for the first approach and one for the return after the draw.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "enemy.GoToFighting 6"), 2);
    EXPECT_EQ(fight.Result(), Outcome::PlayerLose);
}

}  // namespace
}  // namespace Kavu::Testing
