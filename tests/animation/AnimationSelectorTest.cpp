/*
 * Drives the choice of the next animation from rows with numeric thresholds, with queued random
 * values so that each draw is known beforehand. Row lists are built first, then handed to a table,
 * to a selector, or to a provider that keeps one selector per pair of source state and parameter.
 * A selector draws once when it is made and again at each SelectNextAnimation, so a roll has to be
 * queued before either. The remaining tests cover the lookup of parameters by destination, the
 * refusal of empty lists and the key of a pair.
 */
#include "animation/AnimationSelector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "animation/AnimationGroupTransitions.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/OutputParameter.h"
#include "animation/RandomValueToSelectAnimationProvider.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "platform/animation/NameHash.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

using namespace Kavu::Brask::Core::Animations;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;
using Kavu::Testing::Animations::Row;
using Kavu::Testing::Animations::RowSpec;

// Idle and Walk serve as sources, D1 to D4 as destinations. The error texts checked below contain
// the enum's name and some of these names, so renaming one means changing those strings too.
#define KAVU_TEST_SELECTION_STATE(X) X(Idle) X(Walk) X(D1) X(D2) X(D3) X(D4)
KAVU_HASH_ENUM(SelectedState, KAVU_TEST_SELECTION_STATE);
using Sel = SelectedState;
using Rows = std::vector<std::shared_ptr<ITransitionThresholds<Sel>>>;

// Keeps the order of the specs, which matters: the first row that holds a roll wins, and the
// providers group pairs and list parameters in row order.
Rows MakeRows(const std::vector<RowSpec<Sel>>& specs) {
    Rows rows;
    for (const auto& spec : specs) {
        rows.push_back(std::make_shared<Row<Sel>>(spec));
    }
    return rows;
}

// Rows of the pair (Idle, Run) with these thresholds, leading to D1, D2, ... in order.
Rows Fan(const std::vector<std::pair<std::int32_t, std::int32_t>>& thresholds) {
    // Holds four entries, so callers pass at most four threshold pairs.
    constexpr Sel destinations[] = {Sel::D1, Sel::D2, Sel::D3, Sel::D4};
    std::vector<RowSpec<Sel>> specs;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        specs.push_back({.source = Sel::Idle,
                         .parameter = AnimatorParameter::Run,
                         .destination = destinations[i],
                         .lower = thresholds[i].first,
                         .upper = thresholds[i].second});
    }
    return MakeRows(specs);
}

class AnimationSelectorTest : public Kavu::Testing::EngineFixture {
protected:
    // The value that makes the roll source give `roll`.
    static float Roll(std::int32_t roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }
    // Each roll is queued as the middle of its hundredth, 37 as 0.365, so float rounding cannot
    // push it over to a neighbour. The values are used up one per draw, in the order given.
    void QueueRolls(const std::vector<std::int32_t>& rolls) {
        std::vector<float> values;
        for (const auto roll : rolls) {
            values.push_back(Roll(roll));
        }
        QueueRandom(values);
    }

    // The roll is queued before Create because the selector draws while it is being made. If no
    // row holds firstRoll, Create throws and there is no selector.
    std::shared_ptr<IAnimationSelector<Sel>> Selector(Rows rows, std::int32_t firstRoll) {
        QueueRolls({firstRoll});
        return factory->Create(std::move(rows), AnimatorParameter::Run);
    }

    // A failed lookup is recorded without ending the test; the caller then gets whatever the call
    // left in next, which starts as Sel{} with roll 0.
    static NextAnimationParameters<Sel> Next(const IAnimationSelector<Sel>& selector) {
        NextAnimationParameters<Sel> next{Sel{}, 0};
        EXPECT_TRUE(selector.TryGetNextAnimation(next));
        return next;
    }

    // Used for single selectors and handed to the provider as well, so both ways of making a
    // selector draw from the same queue.
    std::shared_ptr<AnimationGroupTransitionsProviderFactory<Sel>> factory =
        std::make_shared<AnimationGroupTransitionsProviderFactory<Sel>>(
            std::make_shared<RandomValueToSelectAnimationProvider<Sel>>());
};

// Both bounds are exclusive, so neighbouring rows seem to overlap yet share no roll: of {0, 26}
// and {25, 51}, 25 fits only the first and 26 only the second. A row for every roll from 1 to 100
// therefore needs {0, 101}.
TEST_F(AnimationSelectorTest, ARollPicksTheFirstRowThatHoldsItStrictlyBetweenItsThresholds) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> thresholds;
        std::vector<std::pair<std::int32_t, Sel>> rolls;
    };
    const std::vector<Case> cases{
        {.name = "one row for all", .thresholds = {{0, 101}}, .rolls = {{1, Sel::D1}, {50, Sel::D1}, {100, Sel::D1}}},
        {.name = "four quarters",
         .thresholds = {{0, 26}, {25, 51}, {50, 76}, {75, 101}},
         .rolls = {{1, Sel::D1},
                   {25, Sel::D1},
                   {26, Sel::D2},
                   {50, Sel::D2},
                   {51, Sel::D3},
                   {75, Sel::D3},
                   {76, Sel::D4},
                   {100, Sel::D4}}},
        {.name = "overlapping rows, the first in list order wins",
         .thresholds = {{0, 60}, {40, 101}},
         .rolls = {{40, Sel::D1}, {41, Sel::D1}, {50, Sel::D1}, {59, Sel::D1}, {60, Sel::D2}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The case's first roll is drawn here at creation and queued again for the first pass of
        // the loop.
        const auto selector = Selector(Fan(testCase.thresholds), testCase.rolls.front().first);
        std::vector<Sel> heard;
        // Subscribed after creation, so the creation draw is not heard. After that each selection
        // raises one event, even when the destination stays the same, as for rolls 1 and 25 in the
        // second case.
        selector->NextAnimationSelected().Subscribe([&](Sel state) { heard.push_back(state); });
        std::vector<Sel> expected;
        for (const auto& [roll, destination] : testCase.rolls) {
            SCOPED_TRACE(roll);
            QueueRolls({roll});
            selector->SelectNextAnimation(AnimatorParameter::Run);
            EXPECT_EQ(Next(*selector), (NextAnimationParameters<Sel>{destination, roll}));
            expected.push_back(destination);
        }
        EXPECT_EQ(heard, expected);
    }
    // Every roll of the full range lands in the single row.
    const auto all = Selector(Fan({{0, 101}}), 1);
    for (std::int32_t roll = 1; roll <= 100; ++roll) {
        QueueRolls({roll});
        all->SelectNextAnimation(AnimatorParameter::Run);
        // Compares the roll that came back, not the state, so each of the hundred values has to
        // survive the way through float and back.
        ASSERT_EQ(Next(*all).NextAnimationSelectionRandomValue(), roll);
    }
}

TEST_F(AnimationSelectorTest, ARollNoRowHoldsFailsAndTheDrawBeforeItStays) {
    auto data = ExpectKavuException(
        [&] {
            // No whole number lies strictly between 0 and 1, so the first draw, 37, already fails
            // and the exception comes out of the factory's Create.
            Selector(Fan({{0, 1}, {0, 1}}), 37);
        },
        "Cannot get next state by random value", {"TAnimatorState", "randomValue", "parameter"});
    EXPECT_EQ(DataValue(data, "TAnimatorState"), "SelectedState");
    EXPECT_EQ(DataValue(data, "randomValue"), "37");
    EXPECT_EQ(DataValue(data, "parameter"), "Run");

    const auto selector = Selector(Fan({{0, 51}}), 10);
    int heard = 0;
    selector->NextAnimationSelected().Subscribe([&](Sel) { ++heard; });
    // 60 is not below 51, so the selection throws without replacing the stored result or raising
    // the event: D1 with roll 10, from creation, is still there and heard stays 0.
    QueueRolls({60});
    ExpectKavuException([&] { selector->SelectNextAnimation(AnimatorParameter::Jump); },
                        "Cannot get next state by random value", {"TAnimatorState", "randomValue", "parameter"});
    EXPECT_EQ(Next(*selector), (NextAnimationParameters<Sel>{Sel::D1, 10}));
    EXPECT_EQ(heard, 0);

    AnimationGroupTransitions<Sel> table(Fan({{0, 51}}));
    // Starts at D3 to make the overwrite visible: 51 is not below the upper bound 51, so the
    // lookup returns false and resets the output to Sel{}.
    Sel state = Sel::D3;
    EXPECT_FALSE(table.TryGetStateByParameterValue(51, state));
    EXPECT_EQ(state, Sel{});
}

TEST_F(AnimationSelectorTest, TwoRowsForOneDestinationRefuseThePairsTableAndSayWhyOnTheStandardOutput) {
    // The first and third rows lead from the same pair to D1. The table takes a destination once
    // only, so the third row is refused although its range differs from the first one's.
    auto rows =
        MakeRows({{.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D1, .upper = 51},
                  {.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D2, .lower = 50},
                  {.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D1, .lower = 60}});
    // Capturing has to begin before the table is built, because the constructor prints the
    // message, with a line break, before its exception gets out.
    testing::internal::CaptureStdout();
    try {
        AnimationGroupTransitions<Sel> table(rows);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: D1");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "An item with the same key has already been added. Key: D1\n");
}

TEST_F(AnimationSelectorTest, TheProviderMakesOneSelectorPerPairAndDrawsForEachAtOnce) {
    const auto rows =
        MakeRows({{.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D1, .upper = 51},
                  {.source = Sel::Walk, .parameter = AnimatorParameter::Run, .destination = Sel::D3},
                  {.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D2, .lower = 50},
                  {.source = Sel::Idle, .parameter = AnimatorParameter::Jump, .destination = Sel::D4}});
    // Pairs in their first appearance: (Idle, Run), (Walk, Run), (Idle, Jump).
    QueueRolls({70, 5, 5});
    // Building the provider uses up all three rolls, one per pair. (Idle, Run) has to draw first:
    // 70 misses D1, whose upper bound is 51, and lands in D2, whereas a 5 would give D1. Its two
    // rows are not adjacent in the list, so they must be gathered across the row between them.
    const AnimationSelectorProvider<Sel> provider(rows, factory);
    const auto idleRun = provider.GetAnimationSelector(Sel::Idle, AnimatorParameter::Run);
    // Asking again returns the same object and not a new selector, so the last draw is shared by
    // all who ask for this pair.
    EXPECT_TRUE(
        Kavu::Platform::Engine::SameObject(idleRun, provider.GetAnimationSelector(Sel::Idle, AnimatorParameter::Run)));
    EXPECT_EQ(Next(*idleRun), (NextAnimationParameters<Sel>{Sel::D2, 70}));
    EXPECT_EQ(Next(*provider.GetAnimationSelector(Sel::Walk, AnimatorParameter::Run)).NextAnimation(), Sel::D3);
    EXPECT_EQ(Next(*provider.GetAnimationSelector(Sel::Idle, AnimatorParameter::Jump)).NextAnimation(), Sel::D4);

    // Walk has a row with Run, and Jump has a row with Idle, but no row joins Walk and Jump, so
    // this pair has no selector.
    const auto data = ExpectKavuException([&] { provider.GetAnimationSelector(Sel::Walk, AnimatorParameter::Jump); },
                                          "Cannot get animation selector for parameter",
                                          {"TAnimatorState", "sourceState", "parameter"});
    EXPECT_EQ(DataValue(data, "TAnimatorState"), "SelectedState");
    EXPECT_EQ(DataValue(data, "sourceState"), "Walk");
    EXPECT_EQ(DataValue(data, "parameter"), "Jump");
}

TEST_F(AnimationSelectorTest, TheParametersIntoAStateAreThoseOfItsRowsInRowOrderRepeatsKept) {
    const AnimatorParametersProvider<Sel> provider(
        MakeRows({{.source = Sel::Idle, .parameter = AnimatorParameter::Run, .destination = Sel::D1},
                  {.source = Sel::Walk, .parameter = AnimatorParameter::Jump, .destination = Sel::D1},
                  {.source = Sel::Idle, .parameter = AnimatorParameter::Jump, .destination = Sel::D2},
                  {.source = Sel::Walk, .parameter = AnimatorParameter::Run, .destination = Sel::D1}}));
    std::span<const AnimatorParameter> parameters;
    ASSERT_TRUE(provider.TryGetByDestinationState(Sel::D1, parameters));
    // Rows one, two and four lead to D1; Run appears twice because it leads there from Idle and
    // from Walk.
    EXPECT_EQ(std::vector(parameters.begin(), parameters.end()),
              (std::vector{AnimatorParameter::Run, AnimatorParameter::Jump, AnimatorParameter::Run}));
    // Idle is only a source in these rows. The miss also empties the span, which still held the
    // three parameters of the call before.
    EXPECT_FALSE(provider.TryGetByDestinationState(Sel::Idle, parameters));
    EXPECT_TRUE(parameters.empty());
}

TEST_F(AnimationSelectorTest, BothProvidersRefuseAnEmptyRowList) {
    // Each lambda builds a provider and drops it; both constructors report the argument under the
    // same name, so one check serves for both.
    for (const auto& make : std::vector<std::function<void()>>{[&] { AnimationSelectorProvider<Sel>(Rows{}, factory); },
                                                               [] { AnimatorParametersProvider<Sel>(Rows{}); }}) {
        const auto data = ExpectKavuException(make, "Argument cannot be null or empty", {"argument", "argumentName"});
        EXPECT_EQ(DataValue(data, "argumentName"), "transitionThresholds");
    }
}

TEST_F(AnimationSelectorTest, APairKeyReadsAsItsStateAndParameterAndHashesAsItCompares) {
    using Key = OutputParameter<PlayerAnimatorState>;
    EXPECT_EQ(Key(PlayerAnimatorState::ChasmSet, AnimatorParameter::Run).ToString(), "ChasmSet Run");
    // The fourth key repeats the first, so four entries leave three. Equal keys must have equal
    // hashes, or the set could keep both.
    const std::unordered_set<Key> keys{Key(PlayerAnimatorState::ChasmSet, AnimatorParameter::Run),
                                       Key(PlayerAnimatorState::ChasmSet, AnimatorParameter::Jump),
                                       Key(PlayerAnimatorState::RunSet, AnimatorParameter::Run),
                                       Key(PlayerAnimatorState::ChasmSet, AnimatorParameter::Run)};
    EXPECT_EQ(keys.size(), 3U);
    EXPECT_TRUE(keys.contains(Key(PlayerAnimatorState::RunSet, AnimatorParameter::Run)));
    // RunSet and Jump both occur in the set, but not in one key, so a match on one half is not
    // enough.
    EXPECT_FALSE(keys.contains(Key(PlayerAnimatorState::RunSet, AnimatorParameter::Jump)));
}

}  // namespace
