/*
 * Tests the step that turns a timing judgement into an action and an outcome. The handler gets a
 * set of actions from a factory by mode, fetches the reached enemy, plays one action and reads the
 * lives. The fakes share one record of lives and one list of lines: an action changes the lives as
 * it plays, and the list shows the order of the calls. The fake actions complete at once, so no
 * frames have to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/instances/ReachedFunc.h"
#include "reactions/reached/kinds/enemies/scenarios/TimingHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/EnemyStub.h"

namespace {

namespace Scenarios = Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;
namespace Async = Kavu::Platform::Async;
using Kavu::Brask::Gameplay::GameplayMode;
using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Scenarios::Outcome;

// Both rivals' lives, which an action may change while it plays.
struct TimingHandlerLives {
    bool player = true;
    bool enemy = true;
};

class TimingHandlerEnemy : public Kavu::Testing::EnemyStub {
public:
    explicit TimingHandlerEnemy(std::shared_ptr<TimingHandlerLives> lives) : _lives(std::move(lives)) {}
    bool IsAlive() const override { return _lives->enemy; }

private:
    std::shared_ptr<TimingHandlerLives> _lives;
};

// The player's side of the shared record: its life is read from there, and Die writes it there.
class TimingHandlerDeath : public virtual Kavu::Brask::Gameplay::Items::Persons::Health::IDeathProviderImpl,
                           public virtual Kavu::Platform::Engine::Managed {
public:
    explicit TimingHandlerDeath(std::shared_ptr<TimingHandlerLives> lives) : _lives(std::move(lives)) {}
    bool IsAlive() const override { return _lives->player; }
    Kavu::Platform::Engine::EventView<> Died() override { return Kavu::Platform::Engine::EventView(_died); }
    void Die() override { _lives->player = false; }

private:
    std::shared_ptr<TimingHandlerLives> _lives;
    Kavu::Platform::Engine::Event<> _died;
};

// Writes "<mode> <action>" when an action is called and sets both lives to `after` as its part plays.
class TimingHandlerActions : public virtual Scenarios::ITimingActions, public virtual Kavu::Platform::Engine::Managed {
public:
    TimingHandlerActions(std::string mode, std::shared_ptr<std::vector<std::string>> lines,
                         std::shared_ptr<TimingHandlerLives> lives)
        : _mode(std::move(mode)), _lines(std::move(lines)), _lives(std::move(lives)) {}

    // The lives left once an action has played, set by the test for each row; both are alive by
    // default.
    TimingHandlerLives after;
    // Fail and Attack hand out this one object, so the test can tell by pointer that the result
    // carries it on.
    std::shared_ptr<Scenarios::RivalAnimations> animations = Scenarios::RivalAnimations::Empty();
    // A separate object with the place Head, so that a lost type or place would show.
    std::shared_ptr<Scenarios::DodgeRivalAnimations> dodge = std::make_shared<Scenarios::DodgeRivalAnimations>(
        Async::CompletedTask(), Async::CompletedTask(), HitPlace::Head);

    Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> FailAsync() override {
        Play("Fail");
        return Async::FromResult(animations);
    }
    Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() override {
        Play("Attack");
        return Async::FromResult(animations);
    }
    Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> DodgeAsync() override {
        Play("Dodge");
        return Async::FromResult(dodge);
    }

private:
    // Changes the lives inside the call, before the completed task is returned. Take Perfect with
    // both alive and `after` leaving the enemy dead: a read afterwards gives PlayerWin, a read
    // beforehand would give Draw.
    void Play(const std::string& action) {
        _lines->push_back(_mode + " " + action);
        *_lives = after;
    }

    std::string _mode;
    std::shared_ptr<std::vector<std::string>> _lines;
    std::shared_ptr<TimingHandlerLives> _lives;
};

class TimingHandlerFactory : public virtual Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory,
                             public virtual Kavu::Platform::Engine::Managed {
public:
    std::shared_ptr<std::vector<std::string>> lines;
    std::shared_ptr<TimingHandlerActions> runner;
    std::shared_ptr<TimingHandlerActions> fighting;

    // A mode other than Runner gets the fighting set; the tests pass just these two modes.
    std::shared_ptr<Scenarios::ITimingActions> Create(GameplayMode mode) override {
        lines->push_back("Factory Create " + std::string(mode == GameplayMode::Runner ? "Runner" : "Fighting"));
        return mode == GameplayMode::Runner ? runner : fighting;
    }
    bool TryCreate(GameplayMode, std::shared_ptr<Scenarios::ITimingActions>&) override { return false; }
};

class TimingHandlerTest : public Kavu::Testing::EngineFixture {
protected:
    // The factory exists already as a member, but its action sets need the shared list and lives,
    // so they are wired here, after the engine's own setup.
    void SetUp() override {
        EngineFixture::SetUp();
        factory->lines = lines;
        factory->runner = std::make_shared<TimingHandlerActions>("Runner", lines, lives);
        factory->fighting = std::make_shared<TimingHandlerActions>("Fighting", lines, lives);
    }

    // Builds a handler that looks its enemy up when it asks, not when it is built: the lambda
    // holds the fixture and reads `enemy` at that moment. A test can therefore clear `enemy`
    // later, and the handler must not be used after the fixture has gone.
    Scenarios::TimingHandler Handler() {
        return Scenarios::TimingHandler(
            factory,
            Kavu::Brask::Core::DI::Instances::ReachedFunc<Kavu::Brask::Gameplay::Items::Persons::Enemies::IEnemy>(
                [this] {
                    // Written before the null check, so a failed lookup leaves its line too.
                    lines->push_back("Reached enemy");
                    if (!enemy) {
                        throw std::runtime_error("No reached item");
                    }
                    return enemy;
                }),
            std::make_shared<TimingHandlerDeath>(lives));
    }

    Async::Task<Scenarios::TimingHandlerResult> Run(Scenarios::TimingHandler& handler, GameplayMode mode,
                                                    Timing timing) {
        return mode == GameplayMode::Runner ? handler.HandleRunnerAsync(timing) : handler.HandleFightingAsync(timing);
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    // Must stay above `enemy`, whose initializer takes it: members are initialized in the order of
    // their declaration.
    std::shared_ptr<TimingHandlerLives> lives = std::make_shared<TimingHandlerLives>();
    std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Enemies::IEnemy> enemy =
        std::make_shared<TimingHandlerEnemy>(lives);
    std::shared_ptr<TimingHandlerFactory> factory = std::make_shared<TimingHandlerFactory>();
};

// The lives are those left once the action has played: the outcome is read after it, never before.
TEST_F(TimingHandlerTest, EachJudgementRunsItsActionInTheModesSetAndReadsTheOutcomeFromBothLivesAfterIt) {
    struct Case {
        Timing timing;
        bool playerAlive;
        bool enemyAlive;
        Outcome outcome;
        const char* action;
    };
    // Normal is a Draw whatever the lives. Bad is PlayerLose when the player is dead and otherwise
    // a Draw, even with the enemy dead. Perfect puts the player first: both dead is PlayerLose,
    // the enemy alone dead is PlayerWin, both alive is a Draw.
    const std::vector<Case> cases = {
        {.timing = Timing::Bad, .playerAlive = true, .enemyAlive = true, .outcome = Outcome::Draw, .action = "Fail"},
        {.timing = Timing::Bad, .playerAlive = true, .enemyAlive = false, .outcome = Outcome::Draw, .action = "Fail"},
        {.timing = Timing::Bad,
         .playerAlive = false,
         .enemyAlive = true,
         .outcome = Outcome::PlayerLose,
         .action = "Fail"},
        {.timing = Timing::Normal,
         .playerAlive = false,
         .enemyAlive = true,
         .outcome = Outcome::Draw,
         .action = "Dodge"},
        {.timing = Timing::Normal,
         .playerAlive = true,
         .enemyAlive = false,
         .outcome = Outcome::Draw,
         .action = "Dodge"},
        {.timing = Timing::Perfect,
         .playerAlive = true,
         .enemyAlive = false,
         .outcome = Outcome::PlayerWin,
         .action = "Attack"},
        {.timing = Timing::Perfect,
         .playerAlive = true,
         .enemyAlive = true,
         .outcome = Outcome::Draw,
         .action = "Attack"},
        {.timing = Timing::Perfect,
         .playerAlive = false,
         .enemyAlive = false,
         .outcome = Outcome::PlayerLose,
         .action = "Attack"},
        {.timing = Timing::Perfect,
         .playerAlive = false,
         .enemyAlive = true,
         .outcome = Outcome::PlayerLose,
         .action = "Attack"},
    };
    // One handler serves all rows, and the factory line expected in each log shows that it asks
    // for its actions anew on each call.
    auto handler = Handler();
    for (const auto mode : {GameplayMode::Runner, GameplayMode::Fighting}) {
        const std::string modeName = mode == GameplayMode::Runner ? "Runner" : "Fighting";
        for (const auto& row : cases) {
            SCOPED_TRACE(modeName + " " + std::string(row.action) + " player " + std::to_string(row.playerAlive) +
                         " enemy " + std::to_string(row.enemyAlive));
            *lives = {};
            lines->clear();
            // The lives must be set on the object that will play in this mode; the other one is
            // not called in this row.
            const auto actions = mode == GameplayMode::Runner ? factory->runner : factory->fighting;
            actions->after = {.player = row.playerAlive, .enemy = row.enemyAlive};
            const auto result = Await(Run(handler, mode, row.timing));
            EXPECT_EQ(result.Outcome(), row.outcome);
            EXPECT_EQ(*lines, (std::vector<std::string>{"Factory Create " + modeName, "Reached enemy",
                                                        modeName + " " + row.action}));
            if (row.timing == Timing::Normal) {
                const auto dodge = std::dynamic_pointer_cast<Scenarios::DodgeRivalAnimations>(result.RivalAnimations());
                ASSERT_NE(dodge, nullptr);
                // Compares pointers: the very dodge the action made has to come through, not a
                // copy of it.
                EXPECT_EQ(dodge, actions->dodge);
                EXPECT_EQ(dodge->HitPlace(), HitPlace::Head);
            } else {
                EXPECT_EQ(result.RivalAnimations(), actions->animations);
            }
        }
    }
}

TEST_F(TimingHandlerTest, AnUnknownTimingFailsAfterTheReadsWithNoActionAndNoReachedEnemyFailsBeforeAny) {
    auto handler = Handler();
    // The value 5 is none of the three judgements. Mode and enemy have been asked for by the time
    // it is refused, and no action line follows.
    const auto unknown = handler.HandleFightingAsync(static_cast<Timing>(5));
    Kavu::Testing::ExpectKavuException([&] { Await(unknown); }, "Unknown degree of timing", {});
    EXPECT_EQ(*lines, (std::vector<std::string>{"Factory Create Fighting", "Reached enemy"}));

    lines->clear();
    // Takes effect in the handler built above, as its lookup reads this member at each call.
    enemy = nullptr;
    const auto unreached = handler.HandleRunnerAsync(Timing::Perfect);
    // The lookup's exception reaches the caller through the task, after the factory has been asked
    // and before an action could play.
    EXPECT_THROW(Await(unreached), std::runtime_error);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Factory Create Runner", "Reached enemy"}));
}

}  // namespace
