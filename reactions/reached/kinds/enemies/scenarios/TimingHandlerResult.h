#pragma once

#include <memory>
#include <utility>

#include "reactions/reached/kinds/enemies/scenarios/Outcome.h"
#include "reactions/reached/kinds/enemies/scenarios/RivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// One exchange's outcome with the rivals' parts; after a dodge the parts are the dodge's DodgeRivalAnimations,
// carried as their base type.
class TimingHandlerResult {
public:
    TimingHandlerResult(Scenarios::Outcome outcome, std::shared_ptr<Scenarios::RivalAnimations> rivalAnimations)
        : _outcome(outcome), _rivalAnimations(std::move(rivalAnimations)) {}

    Scenarios::Outcome Outcome() const { return _outcome; }
    const std::shared_ptr<Scenarios::RivalAnimations>& RivalAnimations() const { return _rivalAnimations; }

private:
    Scenarios::Outcome _outcome;
    std::shared_ptr<Scenarios::RivalAnimations> _rivalAnimations;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
