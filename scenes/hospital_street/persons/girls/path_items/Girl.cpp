/*
 * Builds the girl as a person of kind Girl and hands the chasing calls on to a shared chaser part.
 * The rest of her behaviour comes from PersonFacade, which receives the person factory and the
 * spawn parameters.
 */
#include "scenes/hospital_street/persons/girls/path_items/Girl.h"

#include <utility>

#include "gameplay/items/ItemKind.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems {

Girl::Girl(const Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
           Gameplay::Items::Persons::PathItems::IPersonImplFactory& personImplFactory,
           std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser)
    : PersonFacade(personImplFactory, parameters, Gameplay::Items::ItemKind::Girl),
      _girlChaser(std::move(girlChaser)) {}

// A null person gives false instead of failing, and the check looks at the kind alone, so the
// state of either person plays no part.
bool Girl::IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>& person) const {
    return person && person->ItemKind() == Gameplay::Items::ItemKind::Player;
}

Platform::Async::Task<> Girl::ComeToPlayerAsync() {
    return _girlChaser->ComeToPlayerAsync();
}

void Girl::DenyDestroy() {
    _girlChaser->DenyDestroy();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems
