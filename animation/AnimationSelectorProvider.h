/*
 * Sorts a character's transition rows into pairs of source state and parameter and keeps one
 * selector for each pair. The constructor first groups all rows, then has the factory create the
 * selectors, so each selector receives its complete set of rows before it draws. Lookups
 * afterwards only read the map and hand out the shared selectors.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "animation/IAnimationGroupTransitionsProviderFactory.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/ITransitionThresholds.h"
#include "animation/OutputParameter.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/Argument.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

// One selector per (source state, parameter) pair of the character's rows, made, and so drawn, at construction.
template <class TAnimatorState>
class AnimationSelectorProvider : public virtual IAnimationSelectorProvider<TAnimatorState>,
                                  public virtual Platform::Engine::Managed {
public:
    using Rows = std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>>;
    using Inject = Platform::DI::Args<Rows, std::shared_ptr<IAnimationGroupTransitionsProviderFactory<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimationSelectorProvider<TAnimatorState>>;

    // The rows come by value, so the pointers can be moved out of this list without touching the
    // caller's. An error from the factory, such as a first draw that no row accepts, ends the
    // construction.
    AnimationSelectorProvider(Rows transitionThresholds,
                              std::shared_ptr<IAnimationGroupTransitionsProviderFactory<TAnimatorState>> factory) {
        Utils::Argument::IsNotNullOrEmpty(transitionThresholds, "transitionThresholds");
        // Pairs in the order they first appear, rows of a pair in list order.
        std::vector<OutputParameter<TAnimatorState>> pairs;
        // An unordered map has no dependable iteration order; the separate list of pairs fixes the
        // order in which selectors are created, and with it the order of their first draws.
        std::unordered_map<OutputParameter<TAnimatorState>, Rows> rowsByPair;
        for (auto& row : transitionThresholds) {
            const OutputParameter<TAnimatorState> pair(row->SourceState(), row->Parameter());
            // Rows (A, P), (B, P), (A, P) give the pairs (A, P) and (B, P), with two rows and one
            // row. Only the first row of a pair adds it to the list.
            auto [found, added] = rowsByPair.try_emplace(pair);
            if (added) {
                pairs.push_back(pair);
            }
            // The row is moved last, since its source state and parameter had to be read from it
            // first.
            found->second.push_back(std::move(row));
        }
        for (const auto& pair : pairs) {
            // Each pair is listed once, so its rows are moved out exactly once.
            _animationGroupTransitionsProviders.emplace(
                pair, factory->Create(std::move(rowsByPair.at(pair)), pair.Parameter()));
        }
    }

    std::shared_ptr<IAnimationSelector<TAnimatorState>> GetAnimationSelector(
        TAnimatorState sourceState,
        Generated::Enums::Animators::Parameters::AnimatorParameter parameter) const override {
        const auto found =
            _animationGroupTransitionsProviders.find(OutputParameter<TAnimatorState>(sourceState, parameter));
        if (found == _animationGroupTransitionsProviders.end()) {
            throw Utils::Logs::KavuException("Cannot get animation selector for parameter")
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>())
                .SetData("sourceState", sourceState)
                .SetData("parameter", parameter);
        }
        // Every caller with this pair gets the same selector, so a new draw made through one is
        // seen by all.
        return found->second;
    }

private:
    std::unordered_map<OutputParameter<TAnimatorState>, std::shared_ptr<IAnimationSelector<TAnimatorState>>>
        _animationGroupTransitionsProviders;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationSelectorProvider)

}  // namespace Kavu::Brask::Core::Animations
