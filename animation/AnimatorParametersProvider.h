/*
 * Answers which parameters lead into a given state, whatever state they start from. The
 * constructor reads the destination and the parameter of each transition row into a map and does
 * not keep the rows; lookups return views into that map, which does not change afterwards.
 */
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "animation/IAnimatorParametersProvider.h"
#include "animation/ITransitionThresholds.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/Argument.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// For each state, the parameters of the rows that lead into it, repeats kept.
template <class TAnimatorState>
class AnimatorParametersProvider : public virtual IAnimatorParametersProvider<TAnimatorState>,
                                   public virtual Platform::Engine::Managed {
public:
    using Rows = std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>>;
    using Parameters = std::vector<Generated::Enums::Animators::Parameters::AnimatorParameter>;
    using Inject = Platform::DI::Args<Rows>;
    using Interfaces = Platform::DI::List<IAnimatorParametersProvider<TAnimatorState>>;

    explicit AnimatorParametersProvider(Rows transitionThresholds) {
        // An empty table is refused here, before the map is filled.
        Utils::Argument::IsNotNullOrEmpty(transitionThresholds, "transitionThresholds");
        for (const auto& row : transitionThresholds) {
            // The first row for a destination creates its list. Rows A to C by P and B to C by P
            // leave C with P twice, in row order.
            _parametersByDestinationStates[row->DestinationState()].push_back(row->Parameter());
        }
    }

    bool TryGetByDestinationState(
        TAnimatorState destinationState,
        std::span<const Generated::Enums::Animators::Parameters::AnimatorParameter>& parameters) const override {
        const auto found = _parametersByDestinationStates.find(destinationState);
        if (found == _parametersByDestinationStates.end()) {
            // The span is emptied on a miss, so the caller never keeps the parameters of an
            // earlier state.
            parameters = {};
            return false;
        }
        // Points into the stored list, so the view is valid only as long as this provider lives.
        parameters = found->second;
        return true;
    }

private:
    std::unordered_map<TAnimatorState, Parameters> _parametersByDestinationStates;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorParametersProvider)

}  // namespace Kavu::Brask::Core::Animations
