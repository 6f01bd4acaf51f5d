#include "content/animators/AnimatorControllers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "animation_tables/animators/behaviors/AnimatorBehaviors.h"
#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/ZombieDogAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/DefaultGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/animators/clips/GirlAnimatorOverride.h"
#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/animators/clips/RunnerPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/GiantBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingElectricScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/animators/clips/BoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ElectricScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/NoBoScorpionBossAttackAnimationClipsByStates.h"
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/scenes/Resources.h"

namespace Kavu::Content::Animators {

namespace {

namespace A = Platform::Animation;
namespace B = Brask::Generated::Animators::Behaviors;
namespace C = Brask::Generated::Animators::Clips;
namespace S = Brask::Generated::Enums::Animators::States;

using Controller = std::shared_ptr<const A::AnimatorControllerAsset>;

// One variant per member of the character's variant vocabulary, all over the character's one controller. The
// suffixes are those the characters' controller providers load by.
template <class TOverride>
void RegisterVariants(const Controller& controller, std::string_view suffix,
                      std::vector<A::ClipOverride> (*clips)(TOverride) = nullptr) {
    for (const auto& member : Platform::Text::EnumMembers<TOverride>()) {
        auto variant = std::make_shared<A::AnimatorOverrideAsset>();
        variant->name = std::string(member.name).append(suffix);
        variant->baseController = controller;
        if (clips != nullptr) {
            variant->clips = clips(member.value);
        }
        const auto path = A::AnimatorOverrideAsset::ResourcePath(variant->name);
        Platform::Scenes::Resources::Register<A::AnimatorOverrideAsset>(path, std::move(variant));
    }
}

// A variant's attack and kill states play its clip table's clips: each can be dodged from a third of the way and
// strikes at half way, its hit naming the clip whose record the hit reads. The attacks' waits, the kills and the
// dodges of the other side wait for these events.
template <class TAnimatorState, std::size_t N>
std::vector<A::ClipOverride> AttackClipsOf(const std::array<C::AttackAnimationClipEntry<TAnimatorState>, N>& table) {
    std::vector<A::ClipOverride> clips;
    for (const auto& entry : table) {
        clips.push_back({.state = Platform::Text::EnumName(entry.state),
                         .clip = {.seconds = 1.0f,
                                  .loop = false,
                                  .events = {{.normalizedTime = 0.3f, .function = "Dodge", .text = {}},
                                             {.normalizedTime = 0.5f,
                                              .function = "Hit",
                                              .text = Platform::Text::EnumName(entry.clip)}}}});
    }
    return clips;
}

std::vector<A::ClipOverride> HoboAttackClips(C::HoboAnimatorOverride variant) {
    switch (variant) {
        case C::HoboAnimatorOverride::Mara:
            return AttackClipsOf(C::MaraHoboAttackAnimationClips);
        case C::HoboAnimatorOverride::Biface:
            return AttackClipsOf(C::BifaceHoboAttackAnimationClips);
        case C::HoboAnimatorOverride::Headgut:
            return AttackClipsOf(C::HeadgutHoboAttackAnimationClips);
        case C::HoboAnimatorOverride::Predator:
            return AttackClipsOf(C::PredatorHoboAttackAnimationClips);
    }
    return {};
}

// The scorpion boss's strikes land, and can be dodged, as the hobo's do: its fights wait for these events.
std::vector<A::ClipOverride> ScorpionBossAttackClips(C::ScorpionBossAnimatorOverride variant) {
    switch (variant) {
        case C::ScorpionBossAnimatorOverride::Bo:
            return AttackClipsOf(C::BoScorpionBossAttackAnimationClips);
        case C::ScorpionBossAnimatorOverride::Electric:
            return AttackClipsOf(C::ElectricScorpionBossAttackAnimationClips);
        case C::ScorpionBossAnimatorOverride::NoBo:
            return AttackClipsOf(C::NoBoScorpionBossAttackAnimationClips);
    }
    return {};
}

// The giant's blows land through its clips' hits as the hobos' do: the runner exchange's strikes and its fight's
// attacks wait for them.
std::vector<A::ClipOverride> GiantBossAttackClips(C::GiantBossAnimatorOverride variant) {
    switch (variant) {
        case C::GiantBossAnimatorOverride::Default:
            return AttackClipsOf(C::DefaultGiantBossAttackAnimationClips);
    }
    return {};
}

// `change` applied to each of the named states of `controller`.
template <class TChange>
void ChangeStates(A::AnimatorControllerAsset& controller, std::initializer_list<std::string_view> names,
                  TChange change) {
    for (auto& state : controller.states) {
        if (std::ranges::find(names, state.name) != names.end()) {
            change(state);
        }
    }
}

// The states whose handlers turn the character round as they start.
void TurnOnTheSpot(A::AnimatorControllerAsset& controller, std::initializer_list<std::string_view> names) {
    ChangeStates(controller, names, [](auto& state) { state.rootTurnDegrees = 180.0f; });
}

// The player's variants strike as the hobo's do: a blow of the player's lands only through its clip's hit.
std::vector<A::ClipOverride> PlayerAttackClips(C::PlayerAnimatorOverride variant) {
    switch (variant) {
        case C::PlayerAnimatorOverride::FightingElectricScorpionBoss:
            return AttackClipsOf(C::FightingElectricScorpionBossPlayerAttackAnimationClips);
        case C::PlayerAnimatorOverride::FightingScorpionBoss:
            return AttackClipsOf(C::FightingScorpionBossPlayerAttackAnimationClips);
        case C::PlayerAnimatorOverride::FightingScorpionBossBo:
            return AttackClipsOf(C::FightingScorpionBossBoPlayerAttackAnimationClips);
        case C::PlayerAnimatorOverride::GiantBoss:
            return AttackClipsOf(C::GiantBossPlayerAttackAnimationClips);
        case C::PlayerAnimatorOverride::Runner:
            return AttackClipsOf(C::RunnerPlayerAttackAnimationClips);
        case C::PlayerAnimatorOverride::RunnerBo:
            return AttackClipsOf(C::RunnerBoPlayerAttackAnimationClips);
    }
    return {};
}

}  // namespace

bool LoopsByName(std::string_view stateName) {
    constexpr std::array<std::string_view, 4> loopingEnds{"Run", "Idle", "Walk", "Staring"};
    for (const auto end : loopingEnds) {
        if (stateName.ends_with(end)) {
            return true;
        }
    }
    return false;
}

namespace {

// The player's states that move it along its path by root motion, in units a second: the handling loop waits for
// the player to come within reach of the next item, which never happens on a run that stands still.
float PlayerRootVelocity(std::string_view stateName) {
    if (stateName.ends_with("FastRun") || stateName.ends_with("FastRunToJump") ||
        stateName.ends_with("FastRunToAttack")) {
        return PlayerFastRunVelocity;
    }
    if (stateName.ends_with("Run") || stateName.ends_with("RunLookBack") || stateName.ends_with("GoToRunSet") ||
        stateName.ends_with("GoRunSet") || stateName.ends_with("Run1") || stateName.ends_with("Run2")) {
        return PlayerRunVelocity;
    }
    // A dodge carries the player on through what it dodges.
    // A stumble carries it on to the edge it stumbles over.
    if (stateName.ends_with("Dodge") || stateName.ends_with("Slide") || stateName.ends_with("Roll") ||
        stateName.ends_with("Climb") || stateName.ends_with("Stumble")) {
        return PlayerRunVelocity;
    }
    if (stateName.ends_with("Walk") || stateName.ends_with("WalkInto") || stateName.ends_with("StopWalking")) {
        return PlayerWalkVelocity;
    }
    return FightStepVelocity(stateName);
}

}  // namespace

// A fighter steps into its place by walking forward or backward until the gap to the place is small enough.
float FightStepVelocity(std::string_view stateName) {
    if (stateName == "ForwardFightSetForward") {
        return FightStepSpeed;
    }
    if (stateName == "BackwardFightSetBackward") {
        return -FightStepSpeed;
    }
    return 0.0f;
}

Controller PlayerAnimatorController() {
    static const Controller controller = [] {
        auto built = BuildAnimatorController<S::PlayerAnimatorState, B::PlayerAnimatorBehavior>(
            "PlayerAnimatorController", S::PlayerAnimatorState::InitialSet);
        for (auto& state : built->states) {
            state.rootVelocity = PlayerRootVelocity(state.name);
        }
        // The turns flip the player's direction along the path as they start; the root turns with them, or the
        // run that follows would carry the player on the old way.
        TurnOnTheSpot(*built, {"FailWallSetTurnInStandUp", "StartPointSetTurn", "DeadEndSetTurnInRun",
                               "PropSetTurnInStandUp"});
        // Each follows on from the one before by itself, as the character's own clips do: no command reaches the
        // later state, and the code below waits for it. The later state is current before the earlier one reports
        // its animation finished (at 80 % of its clip, or when it is left), so that what a reaction commands once
        // that finish is reported is looked up from the later state.
        const auto follows = [&built](std::string from, std::string to) {
            built->transitions.push_back({.from = std::move(from),
                                          .to = std::move(to),
                                          .conditions = {},
                                          .exitTime = PlayerFollowOnExitTime,
                                          .duration = 0.1f});
        };
        // The tutorial's intro waits for the run looking back: the player wakes, stands up and runs off.
        follows("InitialSet", "InitialSetStandUp");
        follows("InitialSetStandUp", "InitialSetIdleLookBack");
        follows("InitialSetIdleLookBack", "InitialSetRunLookBack");
        // ...and goes on into the run, whose start lets the player's taps in.
        follows("InitialSetRunLookBack", "InitialSetGoToRunSet");
        // The wall's failure waits for the turn that stands the player up again.
        follows("FailWallSetStop", "FailWallSetTurnInStandUp");
        // A dodge over the chasm finds the fall, from which it reaches the hang.
        // The take-off is short: the landing commands the run from the fall, and a jump lands in well under 1 s.
        ChangeStates(*built, {"ChasmSetJump", "DownhillSetJumpDown", "ElectricFenceSetJump"},
                     [](auto& state) { state.clip.seconds = 0.2f; });
        follows("ChasmSetJump", "ChasmSetFall");
        follows("DownhillSetJumpDown", "DownhillSetFall");
        // The stumble's run awaits the stand-up, reached from the fall down.
        follows("DownhillSetStumble", "DownhillSetFallDown");
        follows("ElectricFenceSetJump", "ElectricFenceSetFall");
        // A fence reached at a stop shocks the player: the hit reaction is what the failure waits for.
        follows("ElectricFenceSetRunToStop", "ElectricFenceSetHitReact");
        follows("BrokenElectricFenceSetRunToStop", "BrokenElectricFenceSetHitReact");
        // A prop's stop turns to attack, held until the player is sent forward or back.
        follows("PropSetStop", "PropSetTurnToAttack");
        // A broken prop turns back to the run, held until the next attack.
        follows("PropSetBreakTop", "PropSetTurnToRun");
        follows("PropSetBreakBottom", "PropSetTurnToRun");
        // The hydrant's kick lands the player back on its run, which the kick waits for.
        follows("HydrantSetAttackDropKick", "HydrantSetRun");
        // Looking back at a chaser caught in the hydrant's water ends in the run on.
        follows("HydrantSetTurnBack", "HydrantSetTurnToRun");
        follows("HydrantSetTurnToRun", "HydrantSetGoToRunSet");
        // The check point's stop walks on; its victory wait starts from there.
        follows("CheckPointSetStop", "CheckPointSetStopWalking");
        // A move that gets the player past an item ends in its set's way back to the run, whose start runs on.
        follows("BrokenElectricFenceSetDodge", "BrokenElectricFenceSetGoToRunSet");
        follows("ElectricFenceSetHardLanding", "ElectricFenceSetGoToRunSet");
        follows("ChasmSetHardLanding", "ChasmSetGoToRunSet");
        follows("ChasmSetClimb", "ChasmSetGoToRunSet");
        follows("WallSetClimb", "WallSetGoToRunSet");
        follows("DeadEndSetTurnInRun", "DeadEndSetGoToRunSet");
        follows("RoadSignSetBreakDown", "RoadSignSetGoRunSet");
        follows("DodgeRivalSetSlide", "DodgeRivalSetGoToRunSet");
        follows("DodgeRivalSetRoll", "DodgeRivalSetGoToRunSet");
        follows("AttackDogRivalSetAttack", "AttackDogRivalSetGoToRunSet");
        follows("ScorpionBossSetTurnToRun", "ScorpionBossSetGoToRunSet");
        // The boss's landing stumbles the player, whose flight from the roof waits for the run that follows.
        follows("ScorpionBossSetStumble", "ScorpionBossSetGoToRunSet");
        // Called in to save the girl, the player stands in the street and runs off at the giant, whose reach
        // waits for that run.
        follows("HospitalStreetSet", "HospitalStreetSetGoToRunSet");
        // A blow taken in a fight leads on to the reaction the fighting waits to see finish.
        follows("HitReactFightSetBody", "HitReactFightSetIdleAggressive");
        follows("HitReactFightSetLegs", "HitReactFightSetLegsAfter");
        follows("HitReactFightSetHead1", "HitReactFightSetHead2");
        // The road sign's run reports its finish, which the sign's break waits for, and stays current until the
        // strike.
        ChangeStates(*built, {"RoadSignSetFastRun"}, [](auto& state) { state.clip.loop = false; });
        // The hydrant's kick and the road sign's strike make what they hit react half way through, before the run
        // that follows: the hydrant's break, which makes it a target for the chasing boss and starts the music
        // after it, and the sign's fall, whose hiding hands the player the staff.
        ChangeStates(*built, {"HydrantSetAttackDropKick", "RoadSignSetBreakDown"}, [](auto& state) {
            state.clip.events = {{.normalizedTime = 0.5f, .function = "Collide", .text = {}}};
        });
        // A flying blow ends in the taunt.
        follows("AttackRivalSetPunchFlying", "AttackRivalSetTaunt");
        follows("AttackRivalSetKickFlying", "AttackRivalSetTaunt");
        return built;
    }();
    return controller;
}

Controller HoboAnimatorController() {
    static const Controller controller = [] {
        auto built = BuildAnimatorController<S::HoboAnimatorState, B::HoboAnimatorBehavior>(
            "HoboAnimatorController", S::HoboAnimatorState::InitialSet);
        // A hobo's runs move it by root motion, a little faster than the player's run: its kills wait for it to
        // come within reach of the player, who stands still or runs away.
        for (auto& state : built->states) {
            state.rootVelocity = FightStepVelocity(state.name);
        }
        ChangeStates(*built,
                     {"FightSetRunToAttack", "ChasmKillSet", "DownhillKillSet", "FootballKillSet", "RivalSet",
                      "RivalSetRun", "InitialSetRun", "AttackRivalSet", "BrutalKillSet"},
                     [](auto& state) { state.rootVelocity = HoboRunVelocity; });
        // Likewise the hobo's turns towards the player.
        TurnOnTheSpot(*built, {"RivalSetTurn", "FailAttackRivalSetTurn"});
        // The chasm kill strikes with `Attack` from the fall, which no command reaches: the jump falls on by itself,
        // after a take-off short enough that the fall is current when the jump lands, in well under 1 s.
        ChangeStates(*built, {"ChasmKillSetJump", "DownhillKillSetJumpDown"},
                     [](auto& state) { state.clip.seconds = 0.2f; });
        built->transitions.push_back(
            {.from = "ChasmKillSetJump", .to = "ChasmKillSetFall", .conditions = {}, .exitTime = 1.0f, .duration = 0.1f});
        // Likewise the downhill kill's strike from its fall.
        built->transitions.push_back({.from = "DownhillKillSetJumpDown",
                                      .to = "DownhillKillSetFall",
                                      .conditions = {},
                                      .exitTime = 1.0f,
                                      .duration = 0.1f});
        // A Perfect tap against a hobo that already chases the player waits for the stand-up to finish before
        // the kill: the hit reaction stands up by itself, quickly enough that the stand-up has finished before the
        // player, done with its blow, calls the hobo into the fight.
        built->transitions.push_back({.from = "HitReactRivalSetHitReact",
                                      .to = "HitReactRivalSetStandUp",
                                      .conditions = {},
                                      .exitTime = 0.5f,
                                      .duration = 0.1f});
        ChangeStates(*built, {"HitReactRivalSetStandUp"},
                     [](auto& state) { state.clip.seconds = 0.5f; });
        return built;
    }();
    return controller;
}

Controller ScorpionBossAnimatorController() {
    static const Controller controller = [] {
        auto built = BuildAnimatorController<S::ScorpionBossAnimatorState, B::ScorpionBossAnimatorBehavior>(
            "ScorpionBossAnimatorController", S::ScorpionBossAnimatorState::InitialSet);
        // The building set, walked by the boss's reaction to the player on the roof. BuildingSetRageTop, reached by
        // the attack from InitialSet, is left for BuildingSetJump by the jump's own Jump command (the jump waits for
        // BuildingSetJump to start); the landing's HitReact takes BuildingSetJump or BuildingSetFall on to
        // BuildingSetHardLand, whose finish the reaction waits for before the boss rages again. A jump whose
        // flight outlasts its clip falls on in BuildingSetFall, so that the landing still finds a set that leads to
        // the hard landing.
        built->transitions.push_back({.from = "BuildingSetJump", .to = "BuildingSetFall", .exitTime = 1.0f});
        // The boss moves by root motion in the states its handlers give a velocity: the player's reach of the boss
        // placed ahead of it at the dead end waits for the boss to walk up, and the boss's own strike in a fight
        // waits for its run-up to bring it within its attack gap. Its return to its place after a strike walks
        // back at the same pace: the fight's next exchange waits for the boss to stand in its place again.
        namespace Handlers = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::StateHandlers;
        for (auto& state : built->states) {
            if (state.name == "RivalSetRun" || state.name == "ForwardFightSetForward") {
                state.rootVelocity = Handlers::WalkScorpionBossAnimatorStateHandler::WalkVelocity;
            } else if (state.name == "BackwardFightSetBackward") {
                state.rootVelocity = -Handlers::WalkScorpionBossAnimatorStateHandler::WalkVelocity;
            } else if (state.name == "FightSetRunToAttack") {
                state.rootVelocity = Handlers::RunScorpionBossAnimatorStateHandler::RunVelocity;
            }
        }
        return built;
    }();
    return controller;
}

Controller GiantBossAnimatorController() {
    static const Controller controller = [] {
        auto built = BuildAnimatorController<S::GiantBossAnimatorState, B::GiantBossAnimatorBehavior>(
            "GiantBossAnimatorController", S::GiantBossAnimatorState::RunSet);
        // The girl's scene awaits the giant's turn, whose Turn command plays the threat at her: the threat turns on
        // by itself into RunSetTurnInIdle, which faces the giant toward the player.
        built->transitions.push_back(
            {.from = "RunSetThreatenGirl", .to = "RunSetTurnInIdle", .exitTime = 1.0f, .duration = 0.1f});
        // The runner kill's second strike waits for the player within the reach of KillRivalSetMoveToKill's attack
        // and strikes from there: the Kill command's victory pose moves on into it.
        built->transitions.push_back(
            {.from = "KillRivalSetIdleVictory", .to = "KillRivalSetMoveToKill", .exitTime = 0.5f, .duration = 0.1f});
        // The giant moves by root motion: the girl's scene waits for it, let loose in its run set, to close in on
        // her; the runner exchange's strikes wait for its run at the player and its move to the kill to bring it
        // within reach; a fight waits for its steps into place and for its run-ups.
        for (auto& state : built->states) {
            state.rootVelocity = FightStepVelocity(state.name);
        }
        ChangeStates(*built,
                     {"RunSet", "RivalSetRun", "KillRivalSetMoveToKill", "FightSetRunToAttack", "KillFightSetRun"},
                     [](auto& state) { state.rootVelocity = GiantRunVelocity; });
        // Its turn from the girl flips its way along the path as it starts; the root turns with it.
        TurnOnTheSpot(*built, {"RunSetTurnInIdle"});
        return built;
    }();
    return controller;
}

Controller DogAnimatorController() {
    static const Controller controller = [] {
        auto built = BuildAnimatorController<S::DogAnimatorState, B::DogAnimatorBehavior>("DogAnimatorController",
                                                                                          S::DogAnimatorState::RunSet);
        // The bites land at their middle, the dodgeable moment just before; each hit names the clip of the dog's
        // clip table whose record the player's side reads.
        ChangeStates(*built, {"AttackSetAttack", "KillSetKill", "FailSetAttack"}, [](auto& state) {
            const auto& table = C::ZombieDogAttackAnimationClips;
            const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& row) {
                return Platform::Text::EnumName(row.state) == state.name;
            });
            state.clip.events = {{.normalizedTime = 0.4f, .function = "Dodge", .text = {}},
                                 {.normalizedTime = 0.5f,
                                  .function = "Hit",
                                  .text = entry == table.end() ? std::string() : Platform::Text::EnumName(entry->clip)}};
        });
        // The reaching handler awaits the run, which no command starts: the walk goes on into it.
        built->transitions.push_back({.from = "RunSetWalk", .to = "RunSetRun", .exitTime = 0.3f, .duration = 0.1f});
        // The bite awaits its way to the kill set, whose handler cross-fades there.
        built->transitions.push_back(
            {.from = "AttackSetAttack", .to = "AttackSetGoToKillSet", .exitTime = 1.0f, .duration = 0.1f});
        // The second bite is awaited from the kill set's walk.
        built->transitions.push_back({.from = "KillSet", .to = "KillSetWalk", .exitTime = 0.2f, .duration = 0.1f});
        return built;
    }();
    return controller;
}

Controller GirlAnimatorController() {
    static const Controller controller = [] {
        // She starts in her street set (the default state) and stands in it, crying for help, until the giant is
        // close: her first Fail is taken from it. The block is held while the giant turns to the player, so that her
        // second Fail finds it; her final set is held while she walks up to the player, so that Forward finds it
        // and cross-fades to the walk to the stop. No follow-on transition is needed: the code takes each step.
        auto built = BuildAnimatorController<S::GirlAnimatorState, B::GirlAnimatorBehavior>(
            "GirlAnimatorController", S::GirlAnimatorState::StreetSet);
        for (auto& state : built->states) {
            if (state.name == "StreetSet" || state.name == "StreetSetBlock" || state.name == "FinalSet") {
                state.clip.loop = true;
            }
            if (state.name == "StreetSet") {
                state.clip.events = {{.normalizedTime = 0.5f, .function = "Help"}};
            }
            // Her scene with the giant ends when the stumble has finished: it plays once, falling at its end.
            if (state.name == "StreetSetStumbleBack") {
                state.clip.events = {{.normalizedTime = 0.8f, .function = "Fall"}};
            }
            // After the fight she comes back to the player, who prays for her and waits for her to walk up.
            if (state.name == "FinalSet") {
                state.rootVelocity = PlayerWalkVelocity;
            }
        }
        return built;
    }();
    return controller;
}

Controller HospitalWardPlayerAnimatorController() {
    static const Controller controller =
        BuildAnimatorController<S::HospitalWardPlayerAnimatorState, B::HospitalWardPlayerAnimatorBehavior>(
            "HospitalWardPlayerAnimatorController", S::HospitalWardPlayerAnimatorState::HospitalWardSet);
    return controller;
}

Controller HospitalWardGirlAnimatorController() {
    static const Controller controller =
        BuildAnimatorController<S::HospitalWardGirlAnimatorState, B::HospitalWardGirlAnimatorBehavior>(
            "HospitalWardGirlAnimatorController", S::HospitalWardGirlAnimatorState::WardSet);
    return controller;
}

Controller SafeSpacePlayerAnimatorController() {
    static const Controller controller = [] {
        auto built = std::make_shared<A::AnimatorControllerAsset>();
        built->name = "SafeSpacePlayerAnimatorController";
        for (const auto* parameter : {"Forward", "Attack", "Backward"}) {
            built->parameters.push_back({.name = parameter, .type = A::ParameterType::Int});
        }
        built->parameters.push_back({.name = "Mirror", .type = A::ParameterType::Bool});
        // A pulse holds its parameter for 2 s: the stand-up outlasts it, so that the standing idle does not take
        // the stand-up's own Forward for a reach.
        built->states = {
            {.name = "SitIdle", .clip = {.seconds = 1.0f, .loop = true}},
            {.name = "StandUp", .clip = {.seconds = 2.5f}},
            {.name = "StandIdle", .clip = {.seconds = 1.0f, .loop = true}},
            {.name = "ReachForCan", .clip = {.seconds = 0.5f}},
            {.name = "HoldCan", .clip = {.seconds = 1.0f, .loop = true}},
            {.name = "Drink", .clip = {.seconds = 2.5f}},
            {.name = "SitDown", .clip = {.seconds = 1.0f}},
        };
        const auto pulse = [](const char* parameter) {
            return std::vector<A::TransitionCondition>{
                {.parameter = parameter, .mode = A::ConditionMode::Greater, .threshold = 0.0f}};
        };
        built->transitions = {
            {.from = "SitIdle", .to = "StandUp", .conditions = pulse("Forward")},
            {.from = "StandUp", .to = "StandIdle", .exitTime = 1.0f},
            {.from = "StandIdle", .to = "ReachForCan", .conditions = pulse("Forward")},
            {.from = "ReachForCan", .to = "HoldCan", .exitTime = 1.0f},
            {.from = "HoldCan", .to = "Drink", .conditions = pulse("Attack")},
            {.from = "Drink", .to = "StandIdle", .exitTime = 1.0f},
            {.from = "StandIdle", .to = "SitDown", .conditions = pulse("Backward")},
            {.from = "SitDown", .to = "SitIdle", .exitTime = 1.0f},
        };
        built->defaultState = "SitIdle";
        return Controller(std::move(built));
    }();
    return controller;
}

void RegisterAnimatorOverrides() {
    RegisterVariants<C::PlayerAnimatorOverride>(PlayerAnimatorController(), "PlayerOverride", &PlayerAttackClips);
    RegisterVariants<C::HoboAnimatorOverride>(HoboAnimatorController(), "HoboOverride", &HoboAttackClips);
    RegisterVariants<C::ScorpionBossAnimatorOverride>(ScorpionBossAnimatorController(), "ScorpionBossOverride",
                                                      &ScorpionBossAttackClips);
    RegisterVariants<C::GiantBossAnimatorOverride>(GiantBossAnimatorController(), "GiantBossOverride",
                                                   &GiantBossAttackClips);
    RegisterVariants<C::DogAnimatorOverride>(DogAnimatorController(), "DogOverride");
    RegisterVariants<C::GirlAnimatorOverride>(GirlAnimatorController(), "GirlOverride");
}

}  // namespace Kavu::Content::Animators
