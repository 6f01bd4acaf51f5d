/*
 * Builds a character for animation tests from plain data: a list of states and tables of
 * transition rows, groups and sets. MakeCharacter puts an animator and a CharacterScope on one
 * object and stores the tables in the scope. When the scope builds, CharacterInstaller finds that
 * scope again through the object and registers the table entries as Row, Group and SetTable, the
 * types the framework consumes. The tables therefore have to be in place before the scope builds;
 * later changes to them don't reach what is already registered.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "animation/AnimationGroup.h"
#include "animation/AnimationGroupProvider.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimatorBehavior.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorSetTransitions.h"
#include "animation/AnimatorStateAwaiter.h"
#include "animation/AnimatorStateProvider.h"
#include "animation/KavuAnimator.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/TransitionThresholds.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"

// A character's animation services in a small scope of its own: the rows, groups and set tables are fixtures
// given by the test, the rest is the framework as a character scope composes it.
namespace Kavu::Testing::Animations {

namespace Anim = Brask::Core::Animations;
using Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;

// One transition as plain data, which Row serves to the framework. A spec that leaves the bounds
// out gets 0 and 101, and Row hands them on unchanged.
template <class T>
struct RowSpec {
    T source{};
    AnimatorParameter parameter{};
    T destination{};
    std::int32_t lower = 0;
    std::int32_t upper = 101;
};

// One source state and parameter with several possible destinations, reported by Group in the
// order of the vector.
template <class T>
struct GroupSpec {
    T source{};
    AnimatorParameter parameter{};
    std::vector<T> destinations{};
};

// For one set, the set that a parameter leads to. Being a map, it holds at most one destination
// per parameter.
template <class T>
struct SetSpec {
    T set{};
    std::map<AnimatorParameter, T> destinations{};
};

// The three lists are independent: an empty one registers nothing of its kind.
template <class T>
struct CharacterTables {
    std::vector<RowSpec<T>> rows{};
    std::vector<GroupSpec<T>> groups{};
    std::vector<SetSpec<T>> sets{};
};

// Answers from its own copy of the spec, so the tables it came from may change or go without
// affecting it.
template <class T>
class Row final : public Anim::TransitionThresholds<T> {
public:
    explicit Row(RowSpec<T> spec) : _spec(std::move(spec)) {}

    T SourceState() const override { return _spec.source; }
    T DestinationState() const override { return _spec.destination; }
    AnimatorParameter Parameter() const override { return _spec.parameter; }
    std::int32_t LowerThreshold() const override { return _spec.lower; }
    std::int32_t UpperThreshold() const override { return _spec.upper; }

private:
    RowSpec<T> _spec;
};

// Unlike Row and SetTable, a group needs the animator and the selector provider, which it passes
// to its base. That is why the installer registers it through a factory and not as a ready
// instance.
template <class T>
class Group final : public Anim::AnimationGroup<T> {
public:
    Group(std::shared_ptr<Anim::IKavuAnimator<T>> animator,
          std::shared_ptr<Anim::IAnimationSelectorProvider<T>> selectorProvider, GroupSpec<T> spec)
        : Anim::AnimationGroup<T>(std::move(animator), std::move(selectorProvider)), _spec(std::move(spec)) {}

    // The span points into the vector this group owns, so it is valid only while the group lives.
    std::span<const T> DestinationStates() const override { return _spec.destinations; }
    T SourceState() const override { return _spec.source; }
    AnimatorParameter Key() const override { return _spec.parameter; }

private:
    GroupSpec<T> _spec;
};

// Serves one SetSpec, with the set itself as the key.
template <class T>
class SetTable final : public Anim::AnimatorSetTransitions<T> {
public:
    explicit SetTable(SetSpec<T> spec) : _spec(std::move(spec)) {}

    typename Anim::AnimatorSetTransitions<T>::SetsByParameter SetsByAnimatorParameters() const override {
        return _spec.destinations;
    }
    T Key() const override { return _spec.set; }

private:
    SetSpec<T> _spec;
};

// Adds nothing to the base but a public constructor for its four collaborators, which gives the
// container a concrete type to register.
template <class T>
class StateProvider final : public Anim::AnimatorStateProvider<T> {
public:
    StateProvider(std::shared_ptr<Anim::IKavuAnimatorStates<T>> animatorStates,
                  std::shared_ptr<Anim::IAnimatorParametersProvider<T>> parametersProvider,
                  std::shared_ptr<Anim::IAnimatorSetTransitionProvider<T>> setTransitionProvider,
                  std::shared_ptr<Anim::IAnimationGroupProvider<T>> groupProvider)
        : Anim::AnimatorStateProvider<T>(std::move(animatorStates), std::move(parametersProvider),
                                         std::move(setTransitionProvider), std::move(groupProvider)) {}
};

// Has no behaviour of its own; it gives Controller a concrete type to attach to the states.
template <class T>
class Behavior final : public Anim::AnimatorBehavior<T> {};

// Declared ahead because the two classes refer to each other: the installer reads the scope's
// tables, and the scope registers the installer.
template <class T>
class CharacterScope;

// Works only on an object that carries a CharacterScope<T>, since the scope it looks up is
// dereferenced without a check.
template <class T>
class CharacterInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The animator goes in under its own type, unlike the services below, which are registered by
    // interface.
    void RegisterControllers(Brask::Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterControllerAsSelf<Platform::Animation::Animator>();
    }

    // The registrar stays unused: everything goes through the container builder, which takes
    // finished instances and factories as well as types.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar&) override {
        namespace DI = Platform::DI;
        auto& builder = InstallerBuilder();
        builder.Register<Anim::KavuNoRootMotionAnimator<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Anim::AnimationGroupTransitionsProviderFactory<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Anim::AnimationSelectorProvider<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Anim::AnimatorParametersProvider<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Anim::AnimationGroupProvider<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder
            .Register<Brask::Core::DI::Enumerable::EnumerableLazyResolver<Anim::IAnimationGroup<T>>>(
                DI::Lifetime::Singleton)
            .AsInterfaces();
        builder.Register<Anim::AnimatorStateAwaiter<T>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<StateProvider<T>>(DI::Lifetime::Singleton).AsInterfaces();
        // A subclass such as AnimatedHandlerScope has to be found here by its base type,
        // CharacterScope<T>.
        const auto& tables = InstallerTransform().SceneObject().template FindComponent<CharacterScope<T>>()->tables;
        for (const auto& row : tables.rows) {
            // Entries are not merged: two rows, even equal ones, give two registrations under the
            // same interfaces.
            builder.RegisterInstance(std::make_shared<Row<T>>(row)).AsInterfaces();
        }
        for (const auto& group : tables.groups) {
            // The lambda runs when a group is resolved, after this loop. Capturing the spec by
            // value keeps the group independent of what happens to the scope's tables until then.
            builder
                .RegisterFactory<Group<T>>(
                    [group](DI::IResolver& resolver) {
                        return std::make_shared<Group<T>>(resolver.Resolve<Anim::IKavuAnimator<T>>(),
                                                          resolver.Resolve<Anim::IAnimationSelectorProvider<T>>(),
                                                          group);
                    },
                    DI::Lifetime::Singleton)
                .AsInterfaces();
        }
        for (const auto& set : tables.sets) {
            builder.RegisterInstance(std::make_shared<SetTable<T>>(set)).AsInterfaces();
        }
    }
};

// The tables are a setting of the scope, written before activation like any content setting.
template <class T>
class CharacterScope : public Brask::Core::DI::LifetimeScopes::Scope {
public:
    CharacterTables<T> tables;

protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // A subclass that overrides this method has to call it, or the character loses the
        // framework's installers along with its tables.
        registrar.RegisterInstaller<Anim::AnimatorSetTransitionInstaller<T>>();
        registrar.RegisterInstaller<Anim::RandomValuesInstaller<T>>();
        registrar.RegisterInstaller<CharacterInstaller<T>>();
    }
};

// One state per name, each with the character's behaviour; the first is the default state.
struct StateSpec {
    std::string name;
    // A spec with just a name gets a clip of one second that doesn't loop.
    float seconds = 1.0f;
    bool loop = false;
};

// Keeps the order of `states`, which decides the default state. T can't be deduced from the
// arguments, so callers name it, as in `Controller<HandlerState>(states)`; it selects the
// behaviour type.
template <class T>
std::shared_ptr<Platform::Animation::AnimatorControllerAsset> Controller(const std::vector<StateSpec>& states) {
    namespace A = Platform::Animation;
    auto controller = std::make_shared<A::AnimatorControllerAsset>();
    controller->name = "TestCharacter";
    for (const auto& state : states) {
        controller->states.push_back({.name = state.name,
                                      .clip = {.seconds = state.seconds, .loop = state.loop},
                                      .behaviours = {A::BehaviourFactory::Of<Behavior<T>>()}});
    }
    return controller;
}

// Handles to a built character; copies of this struct share the same object, scope and animator.
template <class T>
struct Character {
    std::shared_ptr<Platform::Engine::SceneObject> object;
    std::shared_ptr<CharacterScope<T>> scope;
    std::shared_ptr<Platform::Animation::Animator> animator;

    template <class I>
    std::shared_ptr<I> Get() const {
        return scope->template Resolve<I>();
    }
    std::vector<std::shared_ptr<Anim::IAnimationGroup<T>>> Groups() const {
        return scope->template ResolveAll<Anim::IAnimationGroup<T>>();
    }
};

// Built inactive and activated as one batch, so the scope's build binds the behaviours before anything runs; the
// wrapper leaves the animator disabled.
template <class T>
Character<T> MakeCharacter(Platform::Engine::HeadlessEngine& engine, const std::vector<StateSpec>& states,
                           CharacterTables<T> tables, const std::string& name = "Hero") {
    Character<T> character;
    // The lambda fills `character` by reference and moves `tables` out, so it has to run once,
    // before BuildScene returns. With the default name the object is `Hero` in the scene
    // `HeroScene`.
    engine.BuildScene(name + "Scene", [&](Platform::Engine::Scene& scene) {
        character.object = scene.CreateChild(name);
        character.animator = character.object->template AddComponent<Platform::Animation::Animator>();
        character.animator->SetController(Controller<T>(states));
        character.scope = character.object->template AddComponent<CharacterScope<T>>();
        // Belongs inside the batch: the installer reads the tables while the scope builds, so
        // setting them after BuildScene would be too late.
        character.scope->tables = std::move(tables);
    });
    return character;
}

}  // namespace Kavu::Testing::Animations
