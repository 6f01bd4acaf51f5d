/*
 * Declares the factory through which the spawning code obtains the girl, knowing her only as an
 * item with person parameters. The container reads Inject to build the factory and Interfaces to
 * publish it. Create then combines the three stored dependencies with the parameters of the single
 * spawn.
 */
#pragma once

#include <memory>

#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems {

// The path-item factory of the girl's item scope: each girl it makes is published as the scope's own item before
// it is handed back, so that her loop and her chaser read her.
class GirlFactory final : public virtual Gameplay::Spawning::PathItems::Factories::Common::IPathItemFactory<
                              Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters>,
                          public virtual Platform::Engine::Managed {
public:
    using Parameters = Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters;
    using ItemSetter = Core::DI::Instances::IInstanceSetter<Gameplay::Spawning::PathItems::IItem<>>;
    using Interfaces =
        Platform::DI::List<Gameplay::Spawning::PathItems::Factories::Common::IPathItemFactory<Parameters>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Items::Persons::PathItems::IPersonImplFactory>,
                                      std::shared_ptr<ItemSetter>, std::shared_ptr<Chasers::IGirlChaserImpl>>;

    // The parameter types must match the Inject list above in type and order, since the container
    // supplies the arguments from that list.
    GirlFactory(std::shared_ptr<Gameplay::Items::Persons::PathItems::IPersonImplFactory> personImplFactory,
                std::shared_ptr<ItemSetter> instanceSetter, std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser);

    // Returns a new girl at each call, owned jointly by the caller and whoever keeps the published
    // item; the factory itself holds no reference to her.
    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<Parameters>> Create(Parameters parameters) override;

private:
    // Passed to the girl's constructor by reference, so it is dereferenced at each Create and must
    // not be null.
    std::shared_ptr<Gameplay::Items::Persons::PathItems::IPersonImplFactory> _personImplFactory;
    // Takes the item under its general type, without parameters, so readers of the scope's item
    // need not know of Girl.
    std::shared_ptr<ItemSetter> _instanceSetter;
    std::shared_ptr<Chasers::IGirlChaserImpl> _girlChaser;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::PathItems
