#pragma once

#include <memory>

#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "persons/path_items/PersonFacade.h"
#include "platform/async/Task.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems {

// The girl to be saved: a person of kind Girl whose chaser part brings her to the player. Only the player's loop
// sees her, alive or not; her removal is her person core's.
class Girl final : public Gameplay::Items::Persons::PathItems::PersonFacade, public virtual Chasers::IGirlChaser {
public:
    Girl(const Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
         Gameplay::Items::Persons::PathItems::IPersonImplFactory& personImplFactory,
         std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser);

    bool IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>& person) const override;
    Platform::Async::Task<> ComeToPlayerAsync() override;
    void DenyDestroy() override;

private:
    std::shared_ptr<Chasers::IGirlChaserImpl> _girlChaser;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems
