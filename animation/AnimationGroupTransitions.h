#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "animation/ITransitionThresholds.h"
#include "animation/StateVocabularies.h"
#include "core/di/keyed/KeyedMap.h"

namespace Kavu::Brask::Core::Animations {

// The rows of one (source state, parameter) pair by destination, in the order they were given.
template <class TAnimatorState>
class AnimationGroupTransitions {
public:
    using Rows = std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>>;

    // Two rows for one destination refuse the table with the duplicate-key error, whose text also goes to the
    // standard output.
    explicit AnimationGroupTransitions(Rows rows) : _rows(std::move(rows)) {
        try {
            using ByDestination = DI::Keyed::KeyedMap<TAnimatorState, ITransitionThresholds<TAnimatorState>>;
            typename ByDestination::Map byDestination;
            for (const auto& row : _rows) {
                ByDestination::Add(byDestination, row->DestinationState(), row);
            }
        } catch (const std::exception& exception) {
            fmt::print("{}\n", exception.what());
            throw;
        }
    }

    // The first row in the given order that accepts the value; false and the vocabulary's value 0 when none does.
    bool TryGetStateByParameterValue(std::int32_t value, TAnimatorState& state) const {
        for (const auto& row : _rows) {
            if (row->IsInRange(value)) {
                state = row->DestinationState();
                return true;
            }
        }
        state = TAnimatorState{};
        return false;
    }

private:
    Rows _rows;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationGroupTransitions)

}  // namespace Kavu::Brask::Core::Animations
