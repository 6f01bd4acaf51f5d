/*
 * Creates the girl and publishes her to her scope. The dependencies are taken once and reused by
 * every Create call, so girls made by one factory share one chaser part.
 */
#include "scenes/hospital_street/persons/girls/path_items/GirlFactory.h"

#include <utility>

#include "scenes/hospital_street/persons/girls/path_items/Girl.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems {

GirlFactory::GirlFactory(std::shared_ptr<Gameplay::Items::Persons::PathItems::IPersonImplFactory> personImplFactory,
                         std::shared_ptr<ItemSetter> instanceSetter,
                         std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser)
    : _personImplFactory(std::move(personImplFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _girlChaser(std::move(girlChaser)) {}

std::shared_ptr<Gameplay::Spawning::PathItems::IItem<GirlFactory::Parameters>> GirlFactory::Create(
    Parameters parameters) {
    auto girl = std::make_shared<Girl>(parameters, *_personImplFactory, _girlChaser);
    // Set must come before the return: whatever reads the scope's item once the caller has the
    // girl would otherwise miss her. A second Create sets the new girl through the same setter.
    _instanceSetter->Set(girl);
    return girl;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems
