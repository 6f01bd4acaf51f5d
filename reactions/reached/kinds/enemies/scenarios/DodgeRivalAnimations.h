#pragma once

#include <memory>
#include <utility>

#include "persons/health/hits/HitPlace.h"
#include "reactions/reached/kinds/enemies/scenarios/RivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// A dodge's parts, with the place the attacking side's blow was aimed at.
class DodgeRivalAnimations : public RivalAnimations {
public:
    DodgeRivalAnimations(Platform::Async::Task<> playerAnimation, Platform::Async::Task<> enemyAnimation,
                         Hits::HitPlace hitPlace)
        : RivalAnimations(std::move(playerAnimation), std::move(enemyAnimation)), _hitPlace(hitPlace) {}

    Hits::HitPlace HitPlace() const { return _hitPlace; }

    // A new instance on every call, both parts complete, aimed nowhere.
    static std::shared_ptr<DodgeRivalAnimations> EmptyDodge() {
        return std::make_shared<DodgeRivalAnimations>(Platform::Async::CompletedTask(),
                                                      Platform::Async::CompletedTask(), Hits::HitPlace::Undefined);
    }

private:
    Hits::HitPlace _hitPlace;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
