#pragma once

#include "app/scores/ICanShowScore.h"
#include "enemies/IEnemyTimingActions.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "persons/path_items/IPerson.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/ICollisionTriggerSwitcher.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// A person that answers the player's timed exchanges; it declares nothing of its own.
struct IEnemy : public virtual PathItems::IPerson,
                public virtual Timings::IEnemyTimingActions,
                public virtual Players::Reached::Kinds::Enemies::Collisions::ICollisionTriggerSwitcher,
                public virtual ICameraLookAtAndFollowTransform,
                public virtual Application::Scores::ICanShowScore {
    using Bases = Platform::DI::List<PathItems::IPerson, Timings::IEnemyTimingActions,
                                     Players::Reached::Kinds::Enemies::Collisions::ICollisionTriggerSwitcher,
                                     ICameraLookAtAndFollowTransform, Application::Scores::ICanShowScore>;
};

// Marks the one shared implementation that every enemy path item forwards to.
struct IEnemyImpl : public virtual IEnemy {
    using Bases = Platform::DI::List<IEnemy>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
