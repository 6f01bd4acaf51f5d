/*
 * Exercises how an animator state is mapped to its set, how entering a state announces set
 * changes, and how the current set selects the table that answers a parameter lookup. A fixture
 * builds a router over hand-written tables and journals its started and finished events as text,
 * so event order is compared as plain strings. A state has to be set before the current set or a
 * destination is asked for, because lookups go through the current set. Smaller tests drive the
 * name parser and the text form of a parameter and hit place directly.
 */
#include "animation/AnimatorSetTransitionProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/AnimatorParameterCollisionPlace.h"
#include "animation/AnimatorSetNameParser.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/async/Cancellation.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Async = Kavu::Platform::Async;
using namespace Kavu::Brask::Core::Animations;
using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Kavu::Brask::Generated::Enums::Animators::States::DogAnimatorState;
using Kavu::Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;
using Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;
using Kavu::Testing::Animations::SetSpec;
using Kavu::Testing::Animations::SetTable;
using P = PlayerAnimatorState;

// Each Resolve call builds new tables from the stored specs and keeps duplicates, so a test can
// hand the router two tables for the same set.
class Tables : public virtual Kavu::Brask::Core::DI::Enumerable::IEnumerableLazyResolver<IAnimatorSetTransitions<P>>,
               public virtual Kavu::Platform::Engine::Managed {
public:
    explicit Tables(std::vector<SetSpec<P>> sets) : _sets(std::move(sets)) {}
    std::vector<std::shared_ptr<IAnimatorSetTransitions<P>>> Resolve() override {
        std::vector<std::shared_ptr<IAnimatorSetTransitions<P>>> tables;
        for (const auto& set : _sets) {
            tables.push_back(std::make_shared<SetTable<P>>(set));
        }
        return tables;
    }

private:
    std::vector<SetSpec<P>> _sets;
};

class AnimatorSetTransitionProviderTest : public Kavu::Testing::EngineFixture {
protected:
    // The subscriptions write into the fixture's journal through this, so a router must not
    // announce anything after the fixture is gone. Routers made here share the token of scope, so
    // one Cancel reaches them all.
    std::shared_ptr<AnimatorSetTransitionProvider<P>> Router(std::vector<SetSpec<P>> sets = {}) {
        auto router = std::make_shared<AnimatorSetTransitionProvider<P>>(std::make_shared<Tables>(std::move(sets)),
                                                                         scope.Token());
        router->SetStarted().Subscribe([this](P set) { events.push_back("started " + Name(set)); });
        router->SetFinished().Subscribe([this](P set) { events.push_back("finished " + Name(set)); });
        return router;
    }
    static std::string Name(P state) { return Kavu::Platform::Text::EnumName(state); }

    Async::CancellationSource scope;
    std::vector<std::string> events;
};

TEST_F(AnimatorSetTransitionProviderTest, ASetChangeIsAnnouncedOnlyWhenTheSetChangesTheOldSetFinishedFirst) {
    struct Step {
        P state;
        std::vector<std::string> events;
        P set;
    };
    // One router runs through the whole list, so an expectation depends on the steps before it.
    // From ChasmSet, ChasmSetFastRunToJump keeps the set and announces nothing, while RunSet
    // finishes ChasmSet and then starts RunSet.
    const std::vector<Step> steps{
        {.state = P::ChasmSet, .events = {"started ChasmSet"}, .set = P::ChasmSet},
        {.state = P::ChasmSetFastRunToJump, .events = {}, .set = P::ChasmSet},
        {.state = P::RunSet, .events = {"finished ChasmSet", "started RunSet"}, .set = P::RunSet},
        {.state = P::RoadSignSet, .events = {"finished RunSet", "started RoadSignSet"}, .set = P::RoadSignSet},
        // Its name begins with the current set's name, so it stays in that set ...
        {.state = P::RoadSignSetGoRunSet, .events = {}, .set = P::RoadSignSet},
        {.state = P::RunSetRun, .events = {"finished RoadSignSet", "started RunSet"}, .set = P::RunSet},
        // ... and from another set it is a set of its own.
        {.state = P::RoadSignSetGoRunSet,
         .events = {"finished RunSet", "started RoadSignSetGoRunSet"},
         .set = P::RoadSignSetGoRunSet},
    };
    const auto router = Router();
    for (const auto& step : steps) {
        SCOPED_TRACE(Name(step.state));
        router->SetCurrentState(step.state);
        // Emptying the journal while reading it limits the comparison to this step's events.
        EXPECT_EQ(std::exchange(events, {}), step.events);
        EXPECT_EQ(router->CurrentState(), step.state);
        EXPECT_EQ(router->CurrentSet(), step.set);
    }
}

TEST_F(AnimatorSetTransitionProviderTest, TheSetOfAStateIsTheLongestBeginningWithoutGoToThatEndsInSet) {
    EXPECT_EQ(AnimatorSetNameParser::Pattern.size(), 16U);
    // In ChasmSetGoToRunSet the search stops before GoTo, which leaves ChasmSet.
    // RoadSignSetGoRunSet holds Go but not GoTo, so its longest beginning that ends in Set is the
    // whole name, not RoadSignSet.
    const std::vector<std::pair<P, P>> player{{P::ChasmSetFastRunToJump, P::ChasmSet},
                                              {P::ChasmSetGoToRunSet, P::ChasmSet},
                                              {P::RoadSignSetGoRunSet, P::RoadSignSetGoRunSet},
                                              {P::RunSet, P::RunSet}};
    for (const auto& [state, set] : player) {
        EXPECT_EQ(AnimatorSetNameParser::GetSet(state), set) << Name(state);
    }
    EXPECT_EQ(AnimatorSetNameParser::GetSet(DogAnimatorState::AttackSetGoToKillSet), DogAnimatorState::AttackSet);

    // Block has no beginning that ends in Set, and there is no fallback set: the parser throws,
    // and the exception data carries both the state and the enum type, which tells the vocabulary
    // it came from.
    auto data = ExpectKavuException([] { AnimatorSetNameParser::GetSet(GiantBossAnimatorState::Block); },
                                    "Bad state name", {"state", "TAnimatorSet"});
    EXPECT_EQ(DataValue(data, "state"), "Block");
    EXPECT_EQ(DataValue(data, "TAnimatorSet"), "GiantBossAnimatorState");
    // A state outside the vocabulary is named by its number, which holds no set.
    data = ExpectKavuException([] { AnimatorSetNameParser::GetSet(static_cast<P>(12345)); }, "Bad state name",
                               {"state", "TAnimatorSet"});
    EXPECT_EQ(DataValue(data, "state"), "12345");
}

TEST_F(AnimatorSetTransitionProviderTest, BeforeAnyStateTheCurrentStateAndSetAreErrorsAndAFailedFirstStateKnowsNoSet) {
    const auto router = Router();
    auto data = ExpectKavuException([&] { static_cast<void>(router->CurrentState()); },
                                    "CurrentState has not been set yet", {"TAnimatorState"});
    EXPECT_EQ(DataValue(data, "TAnimatorState"), "PlayerAnimatorState");
    P destination = P::RunSet;
    data = ExpectKavuException([&] { router->TryGetDestinationSet(AnimatorParameter::Run, destination); },
                               "CurrentSet has not been set yet", {"TAnimatorState"});
    EXPECT_EQ(DataValue(data, "TAnimatorState"), "PlayerAnimatorState");

    // The state is stored before its set is worked out: parsing 12345 throws, yet CurrentState
    // then returns 12345 while CurrentSet still reports that it has not been set. No event goes
    // out, since the failure comes before any announcement.
    const auto raw = static_cast<P>(12345);
    ExpectKavuException([&] { router->SetCurrentState(raw); }, "Bad state name", {"state", "TAnimatorSet"});
    EXPECT_EQ(router->CurrentState(), raw);
    ExpectKavuException([&] { static_cast<void>(router->CurrentSet()); }, "CurrentSet has not been set yet",
                        {"TAnimatorState"});
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorSetTransitionProviderTest, TheCurrentSetsTableNamesTheDestinationSetOfAParameter) {
    const auto router = Router({{.set = P::ChasmSet, .destinations = {{AnimatorParameter::Run, P::RunSet}}},
                                {.set = P::RunSet, .destinations = {}}});
    // The table is keyed by ChasmSet, not by this state, so the hit below shows that the lookup
    // goes through the state's set.
    router->SetCurrentState(P::ChasmSetFastRunToJump);
    P destination{};
    EXPECT_TRUE(router->TryGetDestinationSet(AnimatorParameter::Run, destination));
    EXPECT_EQ(destination, P::RunSet);
    // Preloaded with a real set, so the check after the failed lookup shows that the output is
    // cleared rather than left as it was.
    destination = P::RunSet;
    EXPECT_FALSE(router->TryGetDestinationSet(AnimatorParameter::Jump, destination));
    EXPECT_EQ(destination, P{});

    // Two different ways to miss: RunSet has a table without destinations, and WallSet has no
    // table. Both give false and a cleared output, so a caller cannot tell them apart.
    for (const auto set : {P::RunSet, P::WallSet}) {
        router->SetCurrentState(set);
        destination = P::RunSet;
        EXPECT_FALSE(router->TryGetDestinationSet(AnimatorParameter::Run, destination)) << Name(set);
        EXPECT_EQ(destination, P{});
    }
}

TEST_F(AnimatorSetTransitionProviderTest, TwoTablesOfOneSetFailTheFirstLookupWithTheDuplicateKeyError) {
    // Building the router and entering ChasmSet both succeed with the duplicate tables; the clash
    // surfaces at the first lookup.
    const auto router = Router({{.set = P::ChasmSet}, {.set = P::ChasmSet}});
    router->SetCurrentState(P::ChasmSet);
    P destination{};
    try {
        router->TryGetDestinationSet(AnimatorParameter::Run, destination);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: ChasmSet");
    }
}

TEST_F(AnimatorSetTransitionProviderTest, TheWaitForAFirstStateEndsInTheNextUpdateAfterItOrCancelledWithTheScope) {
    const auto router = Router();
    const auto known = router->AwaitHasCurrentStateAsync();
    RunFrames(2);
    EXPECT_FALSE(known.IsCompleted());
    router->SetCurrentState(P::RunSet);
    // Setting the state does not complete the wait within the call; one more frame has to run, so
    // code waiting on it goes on in an update and not inside SetCurrentState.
    EXPECT_FALSE(known.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(known.IsCompleted());
    EXPECT_FALSE(known.IsCanceled());

    // This second router never gets a state. Just its task is kept, and the shared scope token
    // ends it as cancelled once a frame has run.
    const auto never = Router()->AwaitHasCurrentStateAsync();
    scope.Cancel();
    RunFrames(1);
    EXPECT_TRUE(never.IsCanceled());
}

TEST_F(AnimatorSetTransitionProviderTest, AParameterAndAHitPlaceReadAsTheirNamesAroundASlash) {
    // A hit place without a name prints as its number instead of failing: 40 gives "Dodge / 40".
    const std::vector<std::pair<AnimatorParameterCollisionPlace, std::string>> cases{
        {{AnimatorParameter::Die, HitPlace::Undefined}, "Die / Undefined"},
        {{AnimatorParameter::Die, HitPlace::Head}, "Die / Head"},
        {{AnimatorParameter::HitReact, HitPlace::Legs}, "HitReact / Legs"},
        {{AnimatorParameter::Dodge, static_cast<HitPlace>(40)}, "Dodge / 40"},
    };
    for (const auto& [place, text] : cases) {
        EXPECT_EQ(place.ToString(), text);
    }
    EXPECT_EQ(AnimatorParameterCollisionPlace(AnimatorParameter::Die, HitPlace::Body),
              AnimatorParameterCollisionPlace(AnimatorParameter::Die, HitPlace::Body));
    EXPECT_FALSE(AnimatorParameterCollisionPlace(AnimatorParameter::Die, HitPlace::Body) ==
                 AnimatorParameterCollisionPlace(AnimatorParameter::Die, HitPlace::Head));
}

}  // namespace
