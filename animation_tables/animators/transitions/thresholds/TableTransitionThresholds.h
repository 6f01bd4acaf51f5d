#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "animation/TransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds {

// A row of a character's constant table as the object the framework reads: one object per row, each answering
// with the row's constants. The row lives in the table for the whole run, so the object only points at it.
template <class TAnimatorState>
class TableTransitionThresholds final : public Core::Animations::TransitionThresholds<TAnimatorState> {
public:
    explicit TableTransitionThresholds(const TransitionThresholdsRow<TAnimatorState>& row) : _row(&row) {}

    // The row's class name in the game's naming rule.
    std::string_view Name() const { return _row->name; }

    std::int32_t LowerThreshold() const override { return _row->lowerThreshold; }
    std::int32_t UpperThreshold() const override { return _row->upperThreshold; }
    TAnimatorState SourceState() const override { return _row->sourceState; }
    TAnimatorState DestinationState() const override { return _row->destinationState; }
    Enums::Animators::Parameters::AnimatorParameter Parameter() const override { return _row->parameter; }

private:
    const TransitionThresholdsRow<TAnimatorState>* _row;
};

// The object of one row.
template <class TAnimatorState>
std::shared_ptr<TableTransitionThresholds<TAnimatorState>> MakeTransitionThresholds(
    const TransitionThresholdsRow<TAnimatorState>& row) {
    return std::make_shared<TableTransitionThresholds<TAnimatorState>>(row);
}

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds
