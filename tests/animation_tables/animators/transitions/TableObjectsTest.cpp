/*
 * Turns the constant transition tables of eight characters into the framework's row, selector and
 * group objects and checks that these answer as the tables say. Build makes the rows first, then
 * one selector provider over them, then the groups that draw through that provider. Rolls come
 * from a scripted source shared with the selectors, so a test can decide a draw or let the rolls
 * count upward. A group has to be started before it is asked to draw, because it finds its
 * selector at its start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/IRandomValueToSelectAnimationProvider.h"
#include "animation/ITransitionThresholds.h"
#include "animation/NextAnimationParameters.h"
#include "animation_tables/animators/transitions/groups/DogAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GiantBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HoboAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardGirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardPlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/PlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/ScorpionBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/TableAnimationGroup.h"
#include "animation_tables/animators/transitions/thresholds/DogAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GiantBossAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HoboAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardGirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardPlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/PlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/ScorpionBossAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/TableTransitionThresholds.h"
#include "platform/async/Cancellation.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Animations = Kavu::Brask::Core::Animations;
namespace Thresholds = Kavu::Brask::Generated::Animators::Transitions::Thresholds;
namespace Groups = Kavu::Brask::Generated::Animators::Transitions::Groups;
namespace States = Kavu::Brask::Generated::Enums::Animators::States;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;

// Rolls taken from a script, 1 to 100 over and over once the script is used up.
template <class TAnimatorState>
class ScriptedRolls : public virtual Animations::IRandomValueToSelectAnimationProvider<TAnimatorState>,
                      public virtual Kavu::Platform::Engine::Managed {
public:
    // The parameter is ignored, so draws for different parameters take their rolls from the same
    // sequence. Each scripted roll is removed from the front as it is handed out.
    std::int32_t Get(AnimatorParameter) override {
        if (!script.empty()) {
            const auto roll = script.front();
            script.erase(script.begin());
            return roll;
        }
        // The remainder is 0 to 99 and the added 1 makes it a roll: _next at 0 gives 1, at 99
        // gives 100, and at 100 gives 1 again.
        return _next++ % 100 + 1;
    }

    // Rolls to hand out next, first one first. It may be filled at any time between draws.
    std::vector<std::int32_t> script;

private:
    // Moves on only while the script is empty, so scripted rolls do not shift the counted
    // sequence.
    std::int32_t _next = 0;
};

// A character's rows and groups as the framework's objects, over one selector provider.
template <class TAnimatorState>
struct Built {
    // The same object is handed to the selectors, so a script set here after Build still decides
    // their next draws.
    std::shared_ptr<ScriptedRolls<TAnimatorState>> rolls = std::make_shared<ScriptedRolls<TAnimatorState>>();
    std::vector<std::shared_ptr<Animations::ITransitionThresholds<TAnimatorState>>> rows;
    std::shared_ptr<Animations::IAnimationSelectorProvider<TAnimatorState>> selectors;
    std::vector<std::shared_ptr<Groups::TableAnimationGroup<TAnimatorState>>> groups;

    // Reads the choice already made and does not draw, so a group must have selected before this
    // is called. The check is an EXPECT because an ASSERT can only stand in a function that
    // returns void.
    TAnimatorState NextOf(TAnimatorState source, AnimatorParameter parameter) const {
        Animations::NextAnimationParameters<TAnimatorState> next{TAnimatorState{}, 0};
        EXPECT_TRUE(selectors->GetAnimationSelector(source, parameter)->TryGetNextAnimation(next));
        return next.NextAnimation();
    }
};

// The order matters: the selector provider is given the finished rows, and each group is given the
// finished provider. Rows and groups are added in table order, which lets a caller match an object
// to its table entry by index.
template <class TRows, class TGroups>
auto Build(const TRows& rowTable, const TGroups& groupTable) {
    using State = decltype(rowTable[0].sourceState);
    Built<State> built;
    for (const auto& row : rowTable) {
        built.rows.push_back(Thresholds::MakeTransitionThresholds(row));
    }
    // The factory receives the scripted rolls, and this is the link by which a test controls what
    // the selectors choose.
    built.selectors = std::make_shared<Animations::AnimationSelectorProvider<State>>(
        built.rows, std::make_shared<Animations::AnimationGroupTransitionsProviderFactory<State>>(built.rolls));
    for (const auto& group : groupTable) {
        // The groups are only started and asked to draw here, never to play, so they need no animator.
        built.groups.push_back(Groups::MakeAnimationGroup<State>(nullptr, built.selectors, group));
    }
    return built;
}

// Every row answers with its constants, strict at both thresholds; every group finds its pair's selector when its
// scope starts, and the selector's draw is one of the group's destinations.
template <class TRows, class TGroups>
void ExpectObjectsServeTheTables(const TRows& rowTable, const TGroups& groupTable) {
    const auto built = Build(rowTable, groupTable);
    for (std::size_t i = 0; i < rowTable.size(); ++i) {
        const auto& row = rowTable[i];
        const auto& object = *built.rows[i];
        SCOPED_TRACE(std::string(row.name));
        // The name is not read through the framework's interface but through the table type. A row
        // of another type makes the reference cast throw, which fails the test.
        EXPECT_EQ(dynamic_cast<const Thresholds::TableTransitionThresholds<decltype(row.sourceState)>&>(object).Name(),
                  row.name);
        EXPECT_EQ(object.SourceState(), row.sourceState);
        EXPECT_EQ(object.DestinationState(), row.destinationState);
        EXPECT_EQ(object.Parameter(), row.parameter);
        // Both thresholds are exclusive. The player's body punch has 0 and 26, so 0 is refused, 1
        // and 25 are accepted and 26 is refused.
        EXPECT_FALSE(object.IsInRange(row.lowerThreshold));
        EXPECT_TRUE(object.IsInRange(row.lowerThreshold + 1));
        EXPECT_TRUE(object.IsInRange(row.upperThreshold - 1));
        EXPECT_FALSE(object.IsInRange(row.upperThreshold));
    }
    for (const auto& group : built.groups) {
        SCOPED_TRACE(std::string(group->Name()));
        // The start must come before the draw below. Forget drops the returned task, so this sees
        // an exception thrown during the call itself.
        ASSERT_NO_THROW(group->StartAsync(Kavu::Platform::Async::CancellationToken()).Forget());
        group->SelectNextAnimation();
        const auto destinations = group->DestinationStates();
        // The script is empty here and the rolls simply count on from group to group, so the test
        // asks only that the choice belongs to the group, not which one it is.
        EXPECT_NE(std::find(destinations.begin(), destinations.end(), built.NextOf(group->SourceState(), group->Key())),
                  destinations.end());
    }
}

using TableObjectsTest = Kavu::Testing::EngineFixture;

// Each call builds its own objects and roll counter, so one character's draws have no effect on
// the next one's.
TEST_F(TableObjectsTest, EveryCharactersRowsAndGroupsServeTheFrameworkAsObjects) {
    ExpectObjectsServeTheTables(Thresholds::Player::PlayerAnimatorTransitionThresholds,
                                Groups::Player::PlayerAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::Hobo::HoboAnimatorTransitionThresholds,
                                Groups::Hobo::HoboAnimatorAnimationGroups);
    // The two bosses have shorter namespace names for their groups than for their thresholds:
    // Scorpion and Giant against ScorpionBoss and GiantBoss.
    ExpectObjectsServeTheTables(Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
                                Groups::Scorpion::ScorpionBossAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
                                Groups::Giant::GiantBossAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::Dog::DogAnimatorTransitionThresholds,
                                Groups::Dog::DogAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::Girl::GirlAnimatorTransitionThresholds,
                                Groups::Girl::GirlAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::HospitalWardPlayer::HospitalWardPlayerAnimatorTransitionThresholds,
                                Groups::HospitalWardPlayer::HospitalWardPlayerAnimatorAnimationGroups);
    ExpectObjectsServeTheTables(Thresholds::HospitalWardGirl::HospitalWardGirlAnimatorTransitionThresholds,
                                Groups::HospitalWardGirl::HospitalWardGirlAnimatorAnimationGroups);
}

// Fixes the exact destination where the general check asks only for membership. The four rolls lie
// on the borders of the first and third cut, so each of the four attacks comes up once.
TEST_F(TableObjectsTest, TheGroupOfThePlayersFightAttackDrawsEachOfItsFourAttacksForItsQuarterOfTheRolls) {
    using State = States::PlayerAnimatorState;
    auto built =
        Build(Thresholds::Player::PlayerAnimatorTransitionThresholds, Groups::Player::PlayerAnimatorAnimationGroups);
    // A source and a parameter together name one group. The result is used directly, so this pair
    // has to stay in the player's table.
    const auto group = *std::find_if(built.groups.begin(), built.groups.end(), [](const auto& each) {
        return each->SourceState() == State::AttackFightSet && each->Key() == AnimatorParameter::Attack;
    });
    group->StartAsync(Kavu::Platform::Async::CancellationToken()).Forget();
    // Filled after the start, so that the four rolls are left for the four draws of the loop.
    built.rolls->script = {25, 26, 75, 76};
    for (const auto expected : {State::AttackFightSetPunchBody, State::AttackFightSetPunchUppercut,
                                State::AttackFightSetKickHigh, State::AttackFightSetKickLow}) {
        // Each pass takes one roll, and the expected states are listed in the order of the script:
        // 25 is the body punch, 26 the uppercut, 75 the high kick and 76 the low kick.
        group->SelectNextAnimation();
        EXPECT_EQ(built.NextOf(State::AttackFightSet, AnimatorParameter::Attack), expected);
    }
}

}  // namespace
