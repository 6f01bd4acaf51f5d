#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "animation/AnimationGroup.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups {

// A group of a character's constant table as the framework's group: the base does the work, the row gives the
// source state, the parameter and the destinations. The row lives in the table for the whole run.
template <class TAnimatorState>
class TableAnimationGroup final : public Core::Animations::AnimationGroup<TAnimatorState> {
public:
    TableAnimationGroup(
        std::shared_ptr<Core::Animations::IKavuAnimator<TAnimatorState>> animator,
        std::shared_ptr<Core::Animations::IAnimationSelectorProvider<TAnimatorState>> animatorTransitions,
        const AnimationGroupRow<TAnimatorState>& row)
        : Core::Animations::AnimationGroup<TAnimatorState>(std::move(animator), std::move(animatorTransitions)),
          _row(&row) {}

    // The group's class name in the game's naming rule.
    std::string_view Name() const { return _row->name; }

    std::span<const TAnimatorState> DestinationStates() const override { return _row->destinationStates.States(); }
    TAnimatorState SourceState() const override { return _row->sourceState; }
    Enums::Animators::Parameters::AnimatorParameter Key() const override { return _row->parameter; }

private:
    const AnimationGroupRow<TAnimatorState>* _row;
};

// The group of one row, over the scope's animator and selector provider.
template <class TAnimatorState>
std::shared_ptr<TableAnimationGroup<TAnimatorState>> MakeAnimationGroup(
    std::shared_ptr<Core::Animations::IKavuAnimator<TAnimatorState>> animator,
    std::shared_ptr<Core::Animations::IAnimationSelectorProvider<TAnimatorState>> animatorTransitions,
    const AnimationGroupRow<TAnimatorState>& row) {
    return std::make_shared<TableAnimationGroup<TAnimatorState>>(std::move(animator), std::move(animatorTransitions),
                                                                 row);
}

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups
