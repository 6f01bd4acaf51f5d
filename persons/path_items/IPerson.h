#pragma once

#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/positioning/ICanSetRotation.h"
#include "gameplay/positioning/IHasDirection.h"
#include "gameplay/positioning/IHasVelocity.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/fightings/IHitPlaceDamageProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/hits/IHittable.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// Every character that walks the path, as the rest of the game sees it; it declares nothing of its own. The item
// interfaces come through IDetectableItem (the path item, its place and removal, its award).
struct IPerson : public virtual Spawning::PathItems::Custom::IDetectableItem,
                 public virtual IHasDirection,
                 public virtual Gaps::IGapCalculator,
                 public virtual Health::IDeathProvider,
                 public virtual Attack::Presenters::ICanAttack,
                 public virtual ICanSetRotation,
                 public virtual IHasVelocity,
                 public virtual Handling::IHandlerProcessor,
                 public virtual Hits::IHittableItem,
                 public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Persons::PersonParameters>,
                 public virtual Fightings::IHitPlaceDamageProvider {
    using Bases =
        Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, IHasDirection, Gaps::IGapCalculator,
                           Health::IDeathProvider, Attack::Presenters::ICanAttack, ICanSetRotation, IHasVelocity,
                           Handling::IHandlerProcessor, Hits::IHittableItem,
                           Spawning::PathItems::IItem<Spawning::PathItems::Factories::Persons::PersonParameters>,
                           Fightings::IHitPlaceDamageProvider>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
