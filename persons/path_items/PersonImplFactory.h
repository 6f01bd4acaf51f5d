/*
 * Collects the person scope's services once, through its constructor, and hands the same set to
 * each core it creates. What differs between two cores is their spawn parameters, their kind and
 * the inner item requested for each; direction, velocity, health and attacks come from shared
 * objects. Facades call Create from their constructor and keep the result.
 */
#pragma once

#include <memory>
#include <utility>

#include "persons/path_items/IPersonImplFactory.h"
#include "persons/path_items/PersonImpl.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// Every core it makes shares the singletons of the person's own scope.
class PersonImplFactory : public virtual IPersonImplFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<Handling::Behind::IBehindPositionCheckerImpl>,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl>, std::shared_ptr<Health::IDeathProviderImpl>,
        std::shared_ptr<Gaps::IGapCalculatorImpl>, std::shared_ptr<Handling::IHandlerProcessor>,
        std::shared_ptr<Fightings::IHitPlaceDamageProviderImpl>, std::shared_ptr<Hits::IHittableImpl>,
        std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>, std::shared_ptr<IRotationProvider>,
        std::shared_ptr<IVelocityProvider>>;
    using Interfaces = Platform::DI::List<IPersonImplFactory>;

    // Takes the same types in the same order as the Inject list above; a new part has to be added
    // to both, to PersonParts and to the initialiser below. The pointers are moved in without a
    // null check.
    PersonImplFactory(std::shared_ptr<Handling::Behind::IBehindPositionCheckerImpl> behindPositionChecker,
                      std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttack,
                      std::shared_ptr<Health::IDeathProviderImpl> deathProvider,
                      std::shared_ptr<Gaps::IGapCalculatorImpl> gapCalculator,
                      std::shared_ptr<Handling::IHandlerProcessor> handlerProcessor,
                      std::shared_ptr<Fightings::IHitPlaceDamageProviderImpl> hitPlaceDamageProviderImpl,
                      std::shared_ptr<Hits::IHittableImpl> hittableImpl,
                      std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                      std::shared_ptr<IRotationProvider> rotationProvider,
                      std::shared_ptr<IVelocityProvider> velocityProvider)
        : _parts{.behindPositionChecker = std::move(behindPositionChecker),
                 .canAttack = std::move(canAttack),
                 .deathProvider = std::move(deathProvider),
                 .gapCalculator = std::move(gapCalculator),
                 .handlerProcessor = std::move(handlerProcessor),
                 .hitPlaceDamageProvider = std::move(hitPlaceDamageProviderImpl),
                 .hittable = std::move(hittableImpl),
                 .pathItemImplFactory = std::move(pathItemImplFactory),
                 .rotationProvider = std::move(rotationProvider),
                 .velocityProvider = std::move(velocityProvider)} {}

    // Has effects beyond the new object, because the PersonImpl constructor sets the shared
    // direction and rotation. After one call with a backward direction and a second with a forward
    // one, both cores ask the same provider, which was last set to forward.
    std::shared_ptr<IPerson> Create(const Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
                                    Items::ItemKind itemKind) override {
        // The core copies what it needs from _parts, so the bundle stays intact for the next call
        // and the core can outlive this factory. Callers receive it as IPerson, which does not
        // expose Id().
        return std::make_shared<PersonImpl>(parameters, itemKind, _parts);
    }

private:
    // Filled at construction and not changed afterwards; Create passes it by const reference.
    PersonParts _parts;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
