#pragma once

#include "animation/AnimatorSetTransitions.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

// One parameter of a set table and the set it leads to.
template <class TAnimatorState>
struct SetRoute {
    Generated::Enums::Animators::Parameters::AnimatorParameter parameter{};
    TAnimatorState destinationSet{};
};

// The one body of every set table: a table class keeps its name and answers from its own constants,
// `static constexpr TAnimatorState Set` and `static constexpr std::array<SetRoute<TAnimatorState>, N> Routes`.
// A lookup walks the few routes in place, so routing a reaction builds no map.
template <class TTable, class TAnimatorState>
class RowSetTransitions : public AnimatorSetTransitions<TAnimatorState> {
public:
    TAnimatorState Key() const override { return TTable::Set; }

    typename AnimatorSetTransitions<TAnimatorState>::SetsByParameter SetsByAnimatorParameters() const override {
        typename AnimatorSetTransitions<TAnimatorState>::SetsByParameter sets;
        for (const auto& route : TTable::Routes) {
            sets.emplace(route.parameter, route.destinationSet);
        }
        return sets;
    }

    bool TryGetDestinationSet(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                              TAnimatorState& animatorSet) const override {
        for (const auto& route : TTable::Routes) {
            if (route.parameter == parameter) {
                animatorSet = route.destinationSet;
                return true;
            }
        }
        animatorSet = TAnimatorState{};
        return false;
    }
};

}  // namespace Kavu::Brask::Core::Animations
