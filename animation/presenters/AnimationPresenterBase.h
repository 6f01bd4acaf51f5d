/*
 * Turns an action request into a started animation, using a map of groups built once at start and
 * a transition table as the fallback. StartAsync has to finish before the first request, since it
 * fills that map and opens the gate that StartAnimation checks. The character's position is not
 * kept here: each request reads it from the transition provider, and only the fallback route
 * writes it back. A request ends with a group's tasks, with already completed tasks, or with an
 * exception when neither the map nor the table knows the action.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "animation/AnimatorParameterCollisionPlace.h"
#include "animation/AnimatorStateTasks.h"
#include "animation/IAnimationGroup.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/OutputParameter.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "persons/health/hits/HitPlace.h"
#include "persons/health/hits/HitPlaceExtensions.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations::Presenters {

// Finds what an action means from where the character stands: the group that leaves the current state under the
// action's parameter (its hit place's parameter first), else the set that the current set's table names for it,
// entered through that set's own group when it has one.
template <class TAnimatorState>
class AnimationPresenterBase : public virtual Platform::DI::IAsyncStartEntry, public virtual Platform::Engine::Managed {
public:
    using Groups = DI::Enumerable::IEnumerableLazyResolver<IAnimationGroup<TAnimatorState>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Groups>, std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>>,
                           std::shared_ptr<Platform::DI::IResolver>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry>;
    using Tasks = std::shared_ptr<IAnimatorStateTasks<TAnimatorState>>;

    // Log entries carry this text rather than the class name, so search the logs by it.
    static constexpr std::string_view LogCategory = "AnimationGroupProvider";

    // The resolver is used only to compute the origin text and is not stored, so the presenter
    // does not keep it alive.
    AnimationPresenterBase(
        std::shared_ptr<Groups> animationGroups,
        std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> animatorSetTransitionProvider,
        std::shared_ptr<Platform::DI::IResolver> objectResolver)
        : _animationGroups(std::move(animationGroups)),
          _animatorSetTransitionProvider(std::move(animatorSetTransitionProvider)),
          _origin(DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(objectResolver.get())) {}

    AnimationPresenterBase(const AnimationPresenterBase&) = delete;
    AnimationPresenterBase& operator=(const AnimationPresenterBase&) = delete;

    // Two groups of one source state and parameter fail the start; the presenter then stays unstarted.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken) override {
        // Built in a local map so that a duplicate leaves the members as they were.
        GroupsBySource groupsBySource;
        for (auto& group : _animationGroups->Resolve()) {
            // The key is made before the group is moved into the map, so the error below can still
            // print it without touching the group.
            const OutputParameter<TAnimatorState> key(group->SourceState(), group->Key());
            if (!groupsBySource.emplace(key, std::move(group)).second) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " + key.ToString());
            }
        }
        _groupsBySource = std::move(groupsBySource);
        _started = true;
        return Platform::Async::CompletedTask();
    }

protected:
    // A plain parameter is a request with an undefined hit place, so both kinds of request share
    // one lookup.
    Tasks StartAnimation(Generated::Enums::Animators::Parameters::AnimatorParameter parameter, bool immediate) {
        return StartAnimation(
            AnimatorParameterCollisionPlace(parameter, Gameplay::Items::Persons::Hits::HitPlace::Undefined), immediate);
    }

    // Routing into a set does not touch the animator: without an entry group the tasks are complete at once, and
    // the next request is looked up from the set's own state.
    Tasks StartAnimation(AnimatorParameterCollisionPlace animatorParameterCollisionPlace, bool immediate) {
        if (!_started) {
            throw Platform::Engine::InvalidOperationError("Scope not started");
        }
        // Two keys come from one request. The place's parameter serves only to find groups; the
        // transition table below is asked with the plain one, so a hit place never changes which
        // set is chosen.
        const auto parameter = animatorParameterCollisionPlace.Parameter();
        const auto placeParameter = Gameplay::Items::Persons::Hits::HitPlaceExtensions::ToAnimatorParameter(
            animatorParameterCollisionPlace.HitPlace(), parameter);
        const auto state = _animatorSetTransitionProvider->CurrentState();
        // A group found here takes over completely: the presenter does not change the current
        // state on this route and leaves the rest to the group.
        if (const auto group = FindGroup(state, placeParameter, parameter)) {
            Utils::Logs::KavuLogger::Log(LogCategory, "StartAnimation " + animatorParameterCollisionPlace.ToString());
            return group->StartAnimation(immediate);
        }
        TAnimatorState destinationSet{};
        // Reached only when no group leaves the current state. For example, with Run asked in
        // state A and no group under (A, Run), the table may name set S; the next lookup is then
        // (S, Run). If the table has no entry, the throw comes before any change, so the character
        // stays in A.
        if (!_animatorSetTransitionProvider->TryGetDestinationSet(parameter, destinationSet)) {
            throw Utils::Logs::KavuException("State or set does not have output parameters")
                .SetData("Origin", _origin)
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>())
                .SetData("State", state)
                .SetData("Parameters", animatorParameterCollisionPlace.ToString());
        }
        const auto entryGroup = FindGroup(destinationSet, placeParameter, parameter);
        // The set becomes current before its entry group starts, so the group begins from the
        // state it is registered under. Nothing restores the old state if that start throws.
        _animatorSetTransitionProvider->SetCurrentState(destinationSet);
        if (entryGroup) {
            return entryGroup->StartAnimation(immediate);
        }
        // No animation was started, so there is nothing to wait for: both tasks are already
        // complete, and the state they report is the set itself.
        return std::make_shared<AnimatorStateTasks<TAnimatorState>>(destinationSet, Platform::Async::CompletedTask(),
                                                                    Platform::Async::CompletedTask());
    }

private:
    using GroupsBySource =
        std::unordered_map<OutputParameter<TAnimatorState>, std::shared_ptr<IAnimationGroup<TAnimatorState>>>;

    // The hit place's parameter wins over the plain one; with no place both are the same.
    std::shared_ptr<IAnimationGroup<TAnimatorState>> FindGroup(
        TAnimatorState state, Generated::Enums::Animators::Parameters::AnimatorParameter placeParameter,
        Generated::Enums::Animators::Parameters::AnimatorParameter parameter) const {
        // The order of this list is the priority. For a hit with a place, (state, place parameter)
        // is tried before (state, plain parameter); when both are equal, the second pass merely
        // repeats the miss.
        for (const auto key : {placeParameter, parameter}) {
            const auto found = _groupsBySource.find(OutputParameter<TAnimatorState>(state, key));
            if (found != _groupsBySource.end()) {
                return found->second;
            }
        }
        // Empty means no match, not an error; the caller then tries the table or goes on without
        // an entry group.
        return nullptr;
    }

    std::shared_ptr<Groups> _animationGroups;
    std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> _animatorSetTransitionProvider;
    // Kept as text for the error data, so a failing request can name its scope without a resolver.
    std::string _origin;
    GroupsBySource _groupsBySource;
    // Separates a presenter that has not started from one that started with no groups, as the map
    // is empty in both cases.
    bool _started = false;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationPresenterBase)

}  // namespace Kavu::Brask::Core::Animations::Presenters
