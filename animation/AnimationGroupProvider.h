/*
 * Finds the animation groups that have the character's current state among their destinations and
 * a given parameter as their key. The constructor resolves the groups once and files them; a
 * lookup then combines the caller's parameter with the state that the set transition provider
 * reports at that moment. The same parameter can therefore give different groups from one call to
 * the next, while the filed lists themselves stay as they were built.
 */
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "animation/IAnimationGroup.h"
#include "animation/IAnimationGroupProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/OutputParameter.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// The character's groups filed by (destination state, parameter), built at construction.
template <class TAnimatorState>
class AnimationGroupProvider : public virtual IAnimationGroupProvider<TAnimatorState>,
                               public virtual Platform::Engine::Managed {
public:
    using Group = std::shared_ptr<IAnimationGroup<TAnimatorState>>;
    using Groups = DI::Enumerable::IEnumerableLazyResolver<IAnimationGroup<TAnimatorState>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Groups>, std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimationGroupProvider<TAnimatorState>>;

    // A group that names one destination twice is listed twice under it.
    AnimationGroupProvider(
        std::shared_ptr<Groups> animationGroups,
        std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> animatorSetTransitionProvider)
        : _animatorSetTransitionProvider(std::move(animatorSetTransitionProvider)) {
        // The resolver is used only here and not kept, so the index holds just the groups it
        // yields at construction.
        for (const auto& group : animationGroups->Resolve()) {
            for (const auto destination : group->DestinationStates()) {
                // A group with key P and destinations A and B is filed under (A, P) and (B, P),
                // both entries sharing the one group.
                _animationGroups[OutputParameter<TAnimatorState>(destination, group->Key())].push_back(group);
            }
        }
    }

    bool TryGetAnimationGroups(Generated::Enums::Animators::Parameters::AnimatorParameter inputParameter,
                               std::span<const Group>& animationGroups) const override {
        const auto found = _animationGroups.find(
            OutputParameter<TAnimatorState>(_animatorSetTransitionProvider->CurrentState(), inputParameter));
        if (found == _animationGroups.end()) {
            // A miss also clears the caller's span, so a result of an earlier lookup cannot be
            // taken for this one.
            animationGroups = {};
            return false;
        }
        // The span views the list inside the map without copying it; it must not outlive this
        // provider.
        animationGroups = found->second;
        return true;
    }

private:
    std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> _animatorSetTransitionProvider;
    std::unordered_map<OutputParameter<TAnimatorState>, std::vector<Group>> _animationGroups;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationGroupProvider)

}  // namespace Kavu::Brask::Core::Animations
