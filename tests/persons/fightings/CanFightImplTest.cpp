/*
 * Checks how a fighter gets to its fighting place: it shows the health bar, walks forward or
 * backward if the gap is too wide, and takes the stance once the gap is small enough. One shared
 * walker position feeds both the person and the gap calculator, so a test moves the fighter by
 * changing that number and running a frame. Animation commands and bar changes go to the engine's
 * event log, and the tests query that log for presence, absence and order. The stance itself
 * completes when the test starts the pending animations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/positioning/HasDistanceAndDirection.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "persons/fightings/CanFightImpl.h"
#include "persons/health/health/IHealthPresenter.h"
#include "persons/health/health/IHealthProvider.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing {
namespace {

namespace Async = Platform::Async;
namespace Gameplay = Brask::Gameplay;
namespace Health = Brask::Gameplay::Items::Persons::Health;
using Brask::Gameplay::Items::Persons::Fightings::CanFightImpl;
using Platform::Engine::LogQuery;

// A person facing forward at `distance`: gaps grow towards larger distances.
struct Walker {
    // Walking commands do not change this; it moves when a test assigns it.
    float distance = 10.0f;

    // Positive means the target lies ahead: from 10, a target at 20 gives 10 and one at 9.5 gives
    // -0.5.
    float GapTo(const Gameplay::IHasDistance& target) const { return target.Distance() - distance; }
};

// Lets the real gap awaiter measure against the walker. The comparison method throws, so a change
// that starts to use it fails loudly instead of getting an invented answer.
class WalkerGaps : public virtual Gameplay::Gaps::IGapCalculatorImpl, public virtual Platform::Engine::Managed {
public:
    explicit WalkerGaps(std::shared_ptr<Walker> walker) : _walker(std::move(walker)) {}

    float GetGapTo(const Gameplay::IHasDistance& target) const override { return _walker->GapTo(target); }
    float GetAbsGapTo(const Gameplay::IHasDistance& target) const override { return std::abs(_walker->GapTo(target)); }
    bool IsGapGreater(float, float) const override { throw Platform::Engine::NotImplementedError(); }

private:
    std::shared_ptr<Walker> _walker;
};

// Answers from the same walker as the gap calculator, so the choice of direction and the wait for
// arrival cannot disagree about the position.
class WalkerPerson : public PersonStub {
public:
    explicit WalkerPerson(std::shared_ptr<Walker> walker) : _walker(std::move(walker)) {}

    float GetGapTo(const Gameplay::IHasDistance& target) const override { return _walker->GapTo(target); }

private:
    std::shared_ptr<Walker> _walker;
};

// Gives the bar a provider to show. Its values are constant, the decrease event is not raised, and
// using health throws because taking a stance must not cost any.
class FakeHealth : public virtual Health::IHealthProvider, public virtual Platform::Engine::Managed {
public:
    std::int32_t CurrentValue() const override { return 100; }
    std::int32_t MaxValue() const override { return 100; }
    Platform::Engine::EventView<const Brask::Core::Utils::Values::ValueChange&> HealthDecreased() override {
        return Platform::Engine::EventView(_decreased);
    }
    Health::HealthUsageResult TryUseHealth(
        const std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit>&) override {
        throw Platform::Engine::NotImplementedError();
    }

private:
    Platform::Engine::Event<const Brask::Core::Utils::Values::ValueChange&> _decreased;
};

// Records "ui HealthBar SetProvider shown=<true|false>".
class RecordingHealthBar : public virtual Health::IHealthPresenter, public virtual Platform::Engine::Managed {
public:
    void SetProvider(std::shared_ptr<Health::IHealthProvider> healthProvider) override {
        // Only the presence of a provider is logged: a null one counts as hiding the bar.
        Platform::Engine::HeadlessEngine::Current().Record("ui", "HealthBar", "SetProvider",
                                                           {{"shown", healthProvider ? "true" : "false"}});
    }
};

// Both queries match the same call and differ only in the logged field, so showing and hiding can
// be told apart.
const LogQuery ShowBar{.channel = "ui", .subject = "HealthBar", .verb = "SetProvider", .fields = {{"shown", "true"}}};
const LogQuery HideBar{.channel = "ui", .subject = "HealthBar", .verb = "SetProvider", .fields = {{"shown", "false"}}};

// The fields are left empty so that a command matches by its verb, whatever details it was logged
// with.
LogQuery Command(const std::string& verb) {
    return {.channel = "animator", .subject = "AnimationPresenter", .verb = verb, .fields = {}};
}

class CanFightImplTest : public EngineFixture {
protected:
    // The base goes first, so the presenter and the fighter are built on a fixture that is already
    // set up.
    void SetUp() override {
        EngineFixture::SetUp();
        animations = std::make_shared<ScriptedAnimationPresenter>();
        const auto person = std::make_shared<WalkerPerson>(walker);
        // The gap awaiter is the real one, over the fake gaps, so arrival is noticed in a frame
        // and not at the moment the walker is moved. The person is captured by value, which keeps
        // it alive as long as the fighter's function.
        fighter = std::make_shared<CanFightImpl>(
            animations, std::make_shared<Gameplay::Gaps::GapAwaiter>(std::make_shared<WalkerGaps>(walker)),
            std::make_shared<RecordingHealthBar>(), std::make_shared<FakeHealth>(),
            Platform::DI::Func<Brask::Gameplay::Items::Persons::PathItems::IPerson>([person] { return person; }));
    }
    void TearDown() override {
        // What is still pending unwinds with the presenter.
        animations->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Walker> walker = std::make_shared<Walker>();
    std::shared_ptr<ScriptedAnimationPresenter> animations;
    std::shared_ptr<CanFightImpl> fighter;
};

struct InPlaceCase {
    float gap;
};

// The edges differ: a gap of exactly 0.5 still counts as in place, while exactly -0.5 does not and
// makes the fighter walk, as the next test shows. Hence -0.49 as the lowest value here.
TEST_F(CanFightImplTest, APlaceWithinTheWindowTakesTheStanceWithoutAWalk) {
    for (const auto row : {InPlaceCase{.gap = 0.5f}, InPlaceCase{.gap = 0.0f}, InPlaceCase{.gap = -0.49f}}) {
        SCOPED_TRACE(row.gap);
        // The log keeps the entries of earlier rows, so each row counts only what comes after its
        // own mark.
        const auto mark = Engine().Events().Mark();
        const auto step = fighter->GoToFightingAsync(walker->distance + row.gap);
        animations->StartAll();
        // No frame has been run: a place within the window needs no waiting for the gap.
        EXPECT_TRUE(step.IsCompleted());
        EXPECT_EQ(Engine().Events().Find(Command("Forward"), mark).size(), 0u);
        EXPECT_EQ(Engine().Events().Find(Command("Backward"), mark).size(), 0u);
        EXPECT_EQ(Engine().Events().Find(Command("Fight"), mark).size(), 1u);
    }
    // Matches in order across the whole log and tolerates further entries, since three rows have
    // each logged this pair.
    ExpectSequence({ShowBar, Command("Fight")});
}

TEST_F(CanFightImplTest, APlaceHalfAUnitBehindIsReachedWalkingBackwardUntilTheGapExceedsMinusHalf) {
    // 9.5 - 10 = -0.5, just outside the window.
    const auto step = fighter->GoToFightingAsync(9.5f);
    // The walker stands still for these frames, so the gap stays at -0.5 and the walk must go on
    // without a stance.
    RunFrames(5);
    ExpectSequence({ShowBar, Command("Backward")});
    ExpectNotLogged(Command("Fight"));
    // Now 9.5 - 9.9 = -0.4, which is above -0.5 and ends the walk at the next frame.
    walker->distance = 9.9f;
    RunFrames(1);
    animations->StartAll();
    EXPECT_TRUE(step.IsCompleted());
    ExpectSequence({ShowBar, Command("Backward"), Command("Fight")});
    ExpectNotLogged(Command("Forward"));
}

TEST_F(CanFightImplTest, APlaceAheadIsReachedWalkingForward) {
    // The gap starts at 20 - 10 = 10 and shrinks to about 0.4 with the move below, so a single
    // frame is enough to end the walk.
    const auto step = fighter->GoToFightingAsync(20.0f);
    walker->distance = 19.6f;
    RunFrames(1);
    animations->StartAll();
    EXPECT_TRUE(step.IsCompleted());
    ExpectSequence({ShowBar, Command("Forward"), Command("Fight")});
}

TEST_F(CanFightImplTest, ThePlaceInFrontOfARivalMovingBackwardLiesFourBelowIt) {
    // The place is 100 - 4 = 96, exactly where the walker stands, so no walk is needed. Were the 4
    // added instead, the place would be 104 and the gap of 8 would start a forward walk.
    walker->distance = 96.0f;
    const auto step = fighter->GoToFightingAsync(std::make_shared<Gameplay::HasDistanceAndDirection>(true, 100.0f));
    animations->StartAll();
    EXPECT_TRUE(step.IsCompleted());
    ExpectNotLogged(Command("Forward"));
    ExpectNotLogged(Command("Backward"));
}

// With no place given there is nothing to walk to and the bar is left alone. Finishing still
// clears the provider and completes at once, though this stance did not show the bar.
TEST_F(CanFightImplTest, TheStanceInPlaceShowsNoBarAndFinishingHidesIt) {
    const auto stance = fighter->GoToFightingAsync();
    animations->StartAll();
    EXPECT_TRUE(stance.IsCompleted());
    ExpectNotLogged(ShowBar);
    EXPECT_TRUE(fighter->FinishFightingAsync().IsCompleted());
    ExpectLogged(HideBar);
}

}  // namespace
}  // namespace Kavu::Testing
