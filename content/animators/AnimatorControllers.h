#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/text/Enum.h"

// The characters' animator controllers: one state per member of the character's vocabulary, each carrying the
// character's behaviour, with stand-in clips. Follow-on transitions, attack events and run velocities come with the
// code that waits for them, each with a comment naming its wait.
namespace Kavu::Content::Animators {

// The stand-in clips that loop: a running, idling, walking or staring state plays on until it is left.
bool LoopsByName(std::string_view stateName);

// A controller for one vocabulary: its states in vocabulary order, clips of 1 s, the integer parameters of every
// character's animator and the bool "Mirror".
template <class TAnimatorState, class TBehavior>
std::shared_ptr<Platform::Animation::AnimatorControllerAsset> BuildAnimatorController(std::string name,
                                                                                      TAnimatorState defaultState) {
    namespace A = Platform::Animation;
    auto controller = std::make_shared<A::AnimatorControllerAsset>();
    controller->name = std::move(name);
    for (const auto& parameter :
         Platform::Text::EnumMembers<Brask::Generated::Enums::Animators::Parameters::AnimatorParameter>()) {
        controller->parameters.push_back({.name = std::string(parameter.name), .type = A::ParameterType::Int});
    }
    controller->parameters.push_back({.name = "Mirror", .type = A::ParameterType::Bool});
    for (const auto& state : Platform::Text::EnumMembers<TAnimatorState>()) {
        controller->states.push_back({.name = std::string(state.name),
                                      .clip = {.seconds = 1.0f, .loop = LoopsByName(state.name)},
                                      .behaviours = {A::BehaviourFactory::Of<TBehavior>()}});
    }
    controller->defaultState = Platform::Text::EnumName(defaultState);
    return controller;
}

// The root velocity of the player's run along its facing, in units a second.
inline constexpr float PlayerRunVelocity = 4.0f;
inline constexpr float PlayerFastRunVelocity = 6.0f;
inline constexpr float PlayerWalkVelocity = 1.5f;
inline constexpr float HoboRunVelocity = 5.0f;
// The giant lumbers, slower than the player runs: it closes the 3.7 to the girl in under two seconds.
inline constexpr float GiantRunVelocity = 2.0f;
inline constexpr float FightStepSpeed = 1.5f;
// The root velocity of a fighter's step forward or back into its place: backward is negative.
float FightStepVelocity(std::string_view stateName);
// Where in its clip a state of the player's that moves on by itself leaves for the next.
inline constexpr float PlayerFollowOnExitTime = 0.75f;

// Each is built once and shared: assets never change once made, and a character's variants must name the very
// controller its animators carry, or switching variants would make its behaviours anew.
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> PlayerAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> HoboAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> ScorpionBossAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> GiantBossAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> DogAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> GirlAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> HospitalWardPlayerAnimatorController();
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> HospitalWardGirlAnimatorController();
// The hub character's: seated until `Forward` stands it up; standing, `Forward` reaches for the can in the hand,
// `Attack` drinks it and `Backward` sits it down again. No vocabulary names its states: only its pulses count.
std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> SafeSpacePlayerAnimatorController();

// Every variant of every character, as a resource under "AnimatorOverrides/" and the variant's member name
// followed by its character's suffix ("RunnerPlayerOverride").
void RegisterAnimatorOverrides();

}  // namespace Kavu::Content::Animators
