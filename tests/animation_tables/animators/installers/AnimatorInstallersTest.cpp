/*
 * Builds characters' animators through their installers and checks what comes out of each
 * character's scope: the destination a roll plays, the groups that draw again when a state starts,
 * the frame a cross fade reports its start, and the separation of two characters. A check usually
 * makes a character with Make or MakePlayer, feeds it rolls or starts a state, then reads the
 * result back through the interfaces it resolves. Where draws or starts are counted, the
 * subscription comes first, because only later events reach it. A player installer with reversed
 * tables stands beside the generated one, so that both can be given the same rolls and compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "platform/text/Enum.h"

#include "tests/animation_tables/animators/installers/AnimatorInstallersFixture.h"

namespace Kavu::Testing::AnimatorInstallers {
namespace {

// One roll and the state it must lead to: from source, by parameter, with roll between 1 and 100,
// the animator ends up in played.
template <class T>
struct DrawCase {
    T source{};
    P parameter{};
    std::int32_t roll = 0;
    T played{};
};

// The rolls sit on both sides of the borders between neighbouring destinations, so a threshold
// moved by one fails here. From AttackFightSet, 25 is the last roll of the body punch and 26 the
// first of the uppercut.
TEST_F(AnimatorInstallersTest, BuiltScopesPlayTheDestinationWhoseRangeHoldsTheRoll) {
    const auto player = MakePlayer();
    for (const auto& draw : std::vector<DrawCase<Player>>{
             {.source = Player::AttackFightSet,
   .parameter = P::Attack,
   .roll = 25,
   .played = Player::AttackFightSetPunchBody},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 26,
             .played = Player::AttackFightSetPunchUppercut},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 75,
             .played = Player::AttackFightSetKickHigh},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 76,
             .played = Player::AttackFightSetKickLow},
             {.source = Player::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 50,
             .played = Player::AttackRivalSetPunchFlying},
             {.source = Player::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 51,
             .played = Player::AttackRivalSetKickFlying},
             {.source = Player::DodgeRivalSet, .parameter = P::Dodge, .roll = 50, .played = Player::DodgeRivalSetSlide},
             {.source = Player::DodgeRivalSet, .parameter = P::Dodge, .roll = 51, .played = Player::DodgeRivalSetRoll},
             {.source = Player::KillFightSetRun1,
             .parameter = P::Attack,
             .roll = 50,
             .played = Player::KillFightSetKill11},
             {.source = Player::KillFightSetRun1,
             .parameter = P::Attack,
             .roll = 51,
             .played = Player::KillFightSetKill12},
         }) {
        // The expectation below has the same source line for each case, so the trace is what tells
        // which roll failed.
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(player, draw.source, draw.parameter, draw.roll), draw.played);
    }

    const auto scorpion =
        Make<Scorpion, Gen::Installers::ScorpionBossAnimatorInstaller, Gen::Behaviors::ScorpionBossAnimatorBehavior>(
            Scorpion::InitialSet);
    // The borders here are not even quarters: 14 still gives the weak uppercut and 15 the strong
    // one, while 84 and 85 lie on either side of the border before the spear.
    for (const auto& draw : std::vector<DrawCase<Scorpion>>{
             {.source = Scorpion::AttackFightSet,
 .parameter = P::Attack,
 .roll = 14,
 .played = Scorpion::AttackFightSetUppercutWeak},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 15,
             .played = Scorpion::AttackFightSetScorpUppercutStrong},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 84,
             .played = Scorpion::AttackFightSetScorpPunch2BackSide},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 85,
             .played = Scorpion::AttackFightSetScorpSpear},
         }) {
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(scorpion, draw.source, draw.parameter, draw.roll), draw.played);
    }

    const auto hobo =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    // Three destinations share the rolls, and the middle one is tried at both of its ends: 33
    // gives Attack1, 34 and 66 both give Attack2, and 67 gives Attack3.
    for (const auto& draw : std::vector<DrawCase<Hobo>>{
             {.source = Hobo::AttackRivalSet,
     .parameter = P::Attack,
     .roll = 33,
     .played = Hobo::AttackRivalSetAttack1},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 34,
             .played = Hobo::AttackRivalSetAttack2},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 66,
             .played = Hobo::AttackRivalSetAttack2},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 67,
             .played = Hobo::AttackRivalSetAttack3},
         }) {
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(hobo, draw.source, draw.parameter, draw.roll), draw.played);
    }
}

// Counts draws per group while one state is started. A group with a transition into that state by
// Die has to choose anew, and every other group of the player must stay silent, so the test
// compares the full list of groups that drew.
TEST_F(AnimatorInstallersTest, AStartOfThePlayersFightDeathMakesExactlyTheFiveGroupsLeadingThereByDieDrawAgain) {
    const auto player = MakePlayer();
    const auto selectors = player.Get<Anim::IAnimationSelectorProvider<Player>>();
    // A group gets an entry only when its callback first runs, so a silent group never appears.
    // The map sorts by name, which fixes the order of the list compared at the end.
    std::map<std::string, int> draws;
    for (const auto& group : player.scope->ResolveAll<Anim::IAnimationGroup<Player>>()) {
        // Name is read through the table type, so every group in the scope must be a
        // TableAnimationGroup; the cast gives null for another type.
        const auto name = std::string(std::dynamic_pointer_cast<Groups::TableAnimationGroup<Player>>(group)->Name());
        // The name is captured by copy because it ends with this pass of the loop, while draws is
        // captured by reference so that the subscriptions share one map.
        selectors->GetAnimationSelector(group->SourceState(), group->Key())
            ->NextAnimationSelected()
            .Subscribe([&draws, name](Player) { ++draws[name]; });
    }
    // The state is started on the provider itself and no frame is run afterwards, so the draws
    // must happen within this call to be counted.
    player.Get<Anim::IAnimatorStateProvider<Player>>()->StartState(Player::DieFightSetDie);
    std::vector<std::string> drawn;
    for (const auto& [name, count] : draws) {
        drawn.push_back(name);
    }
    // The names stand in the map's sorted order, and a new one has to be put in its alphabetical
    // place. Only who drew is compared, not how often.
    EXPECT_EQ(drawn, (std::vector<std::string>{"PlayerAnimatorDieFightSetBodyStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetHeadStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetLegsInjuredDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetLegsStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetStunnedDieAnimationGroup"}));
}

// The downhill death leads to itself by Die, so source and destination cannot be told apart by
// state. The test tells the two visits apart by the frames at which the starts were reported and
// by the number of draws.
TEST_F(AnimatorInstallersTest, DieFromTheDownhillDeathCrossFadesIntoItselfAndReportsItsStartAgainOnceTheBlendIsOver) {
    const auto player = Make<Player, Gen::Installers::PlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(
        Player::DownhillSetDie);
    // The frame number of each reported start: the first from enabling the animator, the second
    // from the cross fade.
    std::vector<std::int64_t> starts;
    player.Get<Anim::IAnimatorStateProvider<Player>>()->StateStarted().Subscribe([&](Player state) {
        EXPECT_EQ(state, Player::DownhillSetDie);
        starts.push_back(Engine().Frame());
    });
    int draws = 0;
    player.Get<Anim::IAnimationSelectorProvider<Player>>()
        ->GetAnimationSelector(Player::DownhillSetDie, P::Die)
        ->NextAnimationSelected()
        .Subscribe([&draws](Player) { ++draws; });
    // Enabling comes after both subscriptions, so that the first start and the draws it causes are
    // counted.
    player.Get<Anim::IKavuAnimator<>>()->SetEnabled(true);
    RunFrames(1);
    ASSERT_EQ(starts.size(), 1u);
    // Two rows lead into the state by Die, itself and the hit react before it: the group draws once per row.
    EXPECT_EQ(draws, 2);

    const auto group = player.Group(Player::DownhillSetDie, P::Die);
    // The tasks name their state at once, while Started completes only after further frames have
    // run.
    const auto tasks = group->StartAnimation(false);
    EXPECT_EQ(tasks->State(), Player::DownhillSetDie);
    // Taken before frames run again: the next frame is the earliest in which the cross fade can
    // begin, and the blend is measured from it.
    const auto crossFadeFrame = Engine().Frame() + 1;
    ASSERT_TRUE(RunUntil([&] { return tasks->Started().IsCompleted(); }));
    // The state is the same before and after, so this log entry is what shows that a cross fade
    // took place.
    ExpectLogged({.channel = "animator", .subject = "", .verb = "CrossFade", .fields = {{"state", "DownhillSetDie"}}});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FALSE(player.animator->IsInTransition(0));
    // The blend of 0.25 s takes 25 frames; the new visit's first update after it reports the start.
    EXPECT_GT(starts[1], crossFadeFrame + 24);
    // The second start again draws once for each of the two rows: 2 before and 2 now.
    EXPECT_EQ(draws, 4);
}

// Both hobos come from the same installer type, so anything shared between their scopes would show
// as one object, an overwritten draw or a state started in the wrong hobo.
TEST_F(AnimatorInstallersTest, TwoHobosKeepTheirOwnProvidersAndDraws) {
    const auto first =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    const auto second =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    const auto firstProvider = first.Get<Anim::IAnimatorStateProvider<Hobo>>();
    const auto secondProvider = second.Get<Anim::IAnimatorStateProvider<Hobo>>();
    EXPECT_FALSE(Eng::SameObject(firstProvider, secondProvider));
    EXPECT_FALSE(
        Eng::SameObject(first.Group(Hobo::AttackRivalSet, P::Attack), second.Group(Hobo::AttackRivalSet, P::Attack)));

    EXPECT_EQ(Played(first, Hobo::AttackRivalSet, P::Attack, 33), Hobo::AttackRivalSetAttack1);
    EXPECT_EQ(Played(second, Hobo::AttackRivalSet, P::Attack, 67), Hobo::AttackRivalSetAttack3);
    // The second hobo has drawn Attack3 since the first one drew, and the first must still hold
    // its own Attack1.
    EXPECT_EQ(first.Next(Hobo::AttackRivalSet, P::Attack), Hobo::AttackRivalSetAttack1);

    // A start in one hobo must move that hobo's current state and leave the other's alone.
    firstProvider->StartState(Hobo::AttackRivalSetAttack1);
    EXPECT_EQ(firstProvider->CurrentState(), Hobo::AttackRivalSetAttack1);
    EXPECT_NE(secondProvider->CurrentState(), Hobo::AttackRivalSetAttack1);
}

// The player's installer with its rows and groups each in the reverse of table order.
struct ReversedTables {
    // The reversed copy is made at the first call and lives until the program ends, so the
    // reference given to the installer stays valid however long it is kept.
    static const auto& Rows() {
        static const auto rows = Reversed(Thresholds::Player::PlayerAnimatorTransitionThresholds);
        return rows;
    }
    static const auto& Groups() {
        // Groups before the double colon still means the namespace, although this method has the
        // same name, because such a lookup ignores functions.
        static const auto groups = Reversed(Groups::Player::PlayerAnimatorAnimationGroups);
        return groups;
    }
    // The table is taken by value, so the reversal works on a copy and the table shared with the
    // other tests keeps its order.
    template <class TTable>
    static TTable Reversed(TTable table) {
        std::reverse(table.begin(), table.end());
        return table;
    }
};

// Uses the player's own state provider type and differs only in the order of the tables it passes
// to its base, so a difference in choice can come only from that order.
class ReversedPlayerAnimatorInstaller final
    : public Gen::Installers::CharacterAnimatorInstaller<Player, Gen::StateProviders::PlayerAnimatorStateProvider> {
public:
    explicit ReversedPlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
        : CharacterAnimatorInstaller(parameters, ReversedTables::Rows(), ReversedTables::Groups()) {}
};

TEST_F(AnimatorInstallersTest, RegisteringTheRowsAndGroupsInAnotherOrderChangesNoChoiceUnderOneRollSequence) {
    const auto inOrder = MakePlayer();
    const auto reversed =
        Make<Player, ReversedPlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(Player::InitialSet);
    // Both scopes must hold the same number of groups before they are compared pair by pair.
    ASSERT_EQ(reversed.scope->ResolveAll<Anim::IAnimationGroup<Player>>().size(),
              Groups::Player::PlayerAnimatorAnimationGroups.size());
    for (const auto& row : Groups::Player::PlayerAnimatorAnimationGroups) {
        SCOPED_TRACE(std::string(row.name));
        const auto a = inOrder.Group(row.sourceState, row.parameter);
        const auto b = reversed.Group(row.sourceState, row.parameter);
        for (std::int32_t roll = 1; roll <= 100; ++roll) {
            // Two equal rolls are queued, one for each of the two draws that follow, so both
            // scopes choose from the same number.
            QueueRandom({Roll(roll), Roll(roll)});
            a->SelectNextAnimation();
            b->SelectNextAnimation();
            // The assertion ends the test at the first difference; the trace names the group and
            // the message the roll.
            ASSERT_EQ(inOrder.Next(row.sourceState, row.parameter), reversed.Next(row.sourceState, row.parameter))
                << "roll " << roll;
        }
    }
}

// A hit event finds its record by the clip the character's variant plays: every clip of every hobo variant, the
// chasm strike's JumpKillNoLoop and Biface's PunchDown among them, has exactly one record in a hobo's scope.
TEST_F(AnimatorInstallersTest, EveryClipOfEveryHoboVariantHasExactlyOneRecordInTheHobosScope) {
    const auto hobo =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    // The records are resolved from the scope of one plain hobo, and the clips of the four
    // variants are looked up in them.
    const auto records =
        hobo.scope->ResolveAll<Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters::IAttackParameters>();
    // The table parameter is generic, so one check serves each variant's table whatever its type.
    // The trace joins variant and state, such as Mara and the name of the state.
    const auto check = [&](std::string_view variant, const auto& table) {
        for (const auto& entry : table) {
            SCOPED_TRACE(std::string(variant) + " " + std::string(Kavu::Platform::Text::EnumName(entry.state)));
            // A count of 0 means that a clip has no record and a count above 1 that its key is
            // ambiguous; both fail.
            EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                    [&](const auto& record) { return record->Key() == entry.clip; }),
                      1);
        }
    };
    check("Mara", Gen::Clips::MaraHoboAttackAnimationClips);
    check("Biface", Gen::Clips::BifaceHoboAttackAnimationClips);
    check("Headgut", Gen::Clips::HeadgutHoboAttackAnimationClips);
    check("Predator", Gen::Clips::PredatorHoboAttackAnimationClips);
}

}  // namespace
}  // namespace Kavu::Testing::AnimatorInstallers
