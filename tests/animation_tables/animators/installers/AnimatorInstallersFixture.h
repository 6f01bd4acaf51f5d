/*
 * Builds a live character around one animator installer, so that tests can resolve its services
 * and play its groups. Make puts an Animator and an AnimatorScope on a new scene object, giving
 * the animator a controller generated from the state enum, and returns the three in a Character.
 * Character then answers queries through its scope, and Played drives one group with a chosen
 * random value. The short namespace and type names below are shared by the tests that include this
 * header and open its namespace.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/IAnimationGroup.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation/ITransitionThresholds.h"
#include "animation/NextAnimationParameters.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation_tables/animators/behaviors/AnimatorBehaviors.h"
#include "animation_tables/animators/installers/DogAnimatorInstaller.h"
#include "animation_tables/animators/installers/GiantBossAnimatorInstaller.h"
#include "animation_tables/animators/installers/GirlAnimatorInstaller.h"
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"
#include "animation_tables/animators/installers/HospitalWardGirlAnimatorInstaller.h"
#include "animation_tables/animators/installers/HospitalWardPlayerAnimatorInstaller.h"
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"
#include "animation_tables/animators/installers/ScorpionBossAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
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
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"
#include "tests/support/EngineFixture.h"

// The fixture of the animator installers' tests: a character's scope as the character scopes list the animation
// installers, on a stand-in controller.
namespace Kavu::Testing::AnimatorInstallers {

namespace A = Kavu::Platform::Animation;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Anim = Kavu::Brask::Core::Animations;
namespace Core = Kavu::Brask::Core;
namespace Gen = Kavu::Brask::Generated::Animators;
namespace Thresholds = Kavu::Brask::Generated::Animators::Transitions::Thresholds;
namespace Groups = Kavu::Brask::Generated::Animators::Transitions::Groups;
namespace States = Kavu::Brask::Generated::Enums::Animators::States;
using P = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Player = States::PlayerAnimatorState;
using Hobo = States::HoboAnimatorState;
using Scorpion = States::ScorpionBossAnimatorState;

// A character's scope as the character scopes list the animation installers: set router, parameters, wrapper, the
// character's animator installer, rolls.
template <class T, class TInstaller>
class AnimatorScope : public Core::DI::LifetimeScopes::Scope {
protected:
    // Only TInstaller changes between characters; the other four are the same templates over the
    // state type T. The calls chain because each returns the registrar, and the template keyword
    // is needed since the chained result depends on the template parameters.
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Anim::AnimatorSetTransitionInstaller<T>>()
            .template RegisterInstaller<Anim::AnimatorParametersInstaller<T>>()
            .template RegisterInstaller<Anim::NoRootMotionAnimatorInstaller<T>>()
            .template RegisterInstaller<TInstaller>()
            .template RegisterInstaller<Anim::RandomValuesInstaller<T>>();
    }
};

// Every state of the vocabulary with the character's behaviour, clips of 1 s.
template <class T, class TBehavior>
std::shared_ptr<A::AnimatorControllerAsset> Controller(T defaultState) {
    // The states are generated from the enum, so a new member gets its state and behaviour here
    // without further edits.
    auto controller = std::make_shared<A::AnimatorControllerAsset>();
    controller->name = "Stand-in";
    for (const auto& member : Kavu::Platform::Text::EnumMembers<T>()) {
        // The state takes the enum member's name, and each one gets its own factory for TBehavior,
        // so the behaviour is attached whichever state is entered.
        controller->states.push_back(
            {.name = std::string(member.name), .behaviours = {A::BehaviourFactory::Of<TBehavior>()}});
    }
    // Given as a name, which matches one of the states above because both come from the same enum.
    controller->defaultState = Kavu::Platform::Text::EnumName(defaultState);
    return controller;
}

// What Make returns: handles to one built character. Copies share the same object, scope and
// animator.
template <class T>
struct Character {
    std::shared_ptr<Eng::SceneObject> object;
    // Held as the base Scope, so the type of a Character depends on its state enum and not on the
    // installer it was built with.
    std::shared_ptr<Core::DI::LifetimeScopes::Scope> scope;
    std::shared_ptr<A::Animator> animator;

    // Resolves from this character's scope, so two characters made in one test are asked
    // separately.
    template <class I>
    std::shared_ptr<I> Get() const {
        return scope->template Resolve<I>();
    }

    // Goes through the groups in the order the scope yields them and returns the first one that
    // matches both source state and key. Without a match it records a failure naming both and
    // returns null.
    std::shared_ptr<Anim::IAnimationGroup<T>> Group(T source, P parameter) const {
        for (auto& group : scope->template ResolveAll<Anim::IAnimationGroup<T>>()) {
            if (group->SourceState() == source && group->Key() == parameter) {
                return group;
            }
        }
        // ADD_FAILURE does not leave the function, which is why a return value is still needed
        // after it.
        ADD_FAILURE() << "No group from " << Kavu::Platform::Text::EnumName(source) << " by "
                      << Kavu::Platform::Text::EnumName(parameter);
        return nullptr;
    }

    // Asks the selector chosen for the source state and parameter for its next animation and
    // returns the state found.
    T Next(T source, P parameter) const {
        // The initial contents are placeholders for the selector to fill. The expectation below is
        // non-fatal, so after a refusal the method still returns whatever state is in here, with
        // the test already marked as failed.
        Anim::NextAnimationParameters<T> next{T{}, 0};
        EXPECT_TRUE(Get<Anim::IAnimationSelectorProvider<T>>()
                        ->GetAnimationSelector(source, parameter)
                        ->TryGetNextAnimation(next));
        return next.NextAnimation();
    }
};

// Adds building and playing characters to the engine fixture, whose Engine, RunFrames and
// QueueRandom it uses. GoogleTest creates a new fixture object for each test, so characters and
// the scene counter are not carried from one test to the next.
class AnimatorInstallersTest : public Kavu::Testing::EngineFixture {
public:
    // The value that the rolls' source turns into `roll`.
    static float Roll(std::int32_t roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

    // Built inactive and activated as one batch, so the provider binds the behaviours before the animator runs; the
    // wrapper leaves the animator disabled. One frame later the groups have started.
    template <class T, class TInstaller, class TBehavior>
    Character<T> Make(T defaultState) {
        Character<T> character;
        // The number keeps scene names distinct when a test makes several characters: the first is
        // Scene1, and the eight of the registration test run up to Scene8. The lambda fills the
        // local character by reference.
        Engine().BuildScene("Scene" + std::to_string(++_scenes), [&](Eng::Scene& scene) {
            character.object = scene.CreateChild("Character");
            character.animator = character.object->template AddComponent<A::Animator>();
            // The controller is set while the object is still inactive, so the states and their
            // behaviours are in place at activation.
            character.animator->SetController(Controller<T, TBehavior>(defaultState));
            // The scope goes on the same object as the animator, which the registration test
            // expects to get back when it resolves A::Animator.
            character.scope = character.object->template AddComponent<AnimatorScope<T, TInstaller>>();
        });
        // Callers receive the character only after this frame, so they can use its groups without
        // running one themselves.
        RunFrames(1);
        return character;
    }

    // Shorthand that fixes the player's installer, behaviour and starting state, which have to
    // belong together.
    Character<Player> MakePlayer() {
        return Make<Player, Gen::Installers::PlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(
            Player::InitialSet);
    }

    // What the group plays after drawing `roll`.
    template <class T>
    T Played(const Character<T>& character, T source, P parameter, std::int32_t roll) {
        // The group is looked up before a random value is queued, so the lookup cannot use up the
        // roll.
        const auto group = character.Group(source, parameter);
        // The value has to be waiting before SelectNextAnimation draws it. Roll places it in the
        // middle of its hundredth: 30 becomes (30 - 0.5) / 100 = 0.295, and 1 becomes 0.005, so
        // float rounding cannot push it over a border.
        QueueRandom({Roll(roll)});
        group->SelectNextAnimation();
        // The state is read from what StartAnimation returns, so the result is the animation
        // actually started by the group.
        return group->StartAnimation(false)->State();
    }

private:
    // Incremented before use, so it equals the number of characters made so far in the running
    // test.
    int _scenes = 0;
};

}  // namespace Kavu::Testing::AnimatorInstallers
