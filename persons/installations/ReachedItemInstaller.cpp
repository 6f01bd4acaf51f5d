/*
 * Registers the factory for item awaiters and one instance provider for the path item, then adds
 * typed views of that item. Services can thus ask for the interface they need and do no casting
 * themselves.
 */
#include "persons/installations/ReachedItemInstaller.h"

#include "core/di/instances/InstanceProvider.h"
#include "enemies/IEnemy.h"
#include "enemies/IHobo.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "gameplay/items/handling/ItemAwaiterProvider.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "persons/fightings/IFighter.h"
#include "persons/health/hits/IHittable.h"
#include "persons/health/hits/IInteractable.h"
#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Installations {

using Spawning::PathItems::IItem;

void ReachedItemInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Handling::ItemAwaiterProviderFactory>();
}

void ReachedItemInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    // IPerson is the one type listed in both forms: RegisterReachedFunc gives the person being
    // handled, RegisterFunc the person who owns the scope. Dropping either would leave one side of
    // a meeting between two persons unavailable under that type.
    registrar.RegisterInstanceProvider<IItem<>, Core::DI::Instances::InstanceProvider<IItem<>>>()
        .RegisterReachedFunc<Hits::IHittableItem>()
        .RegisterReachedFunc<Hits::IInteractableItem>()
        .RegisterReachedFunc<Enemies::IEnemy>()
        .RegisterReachedFunc<Enemies::Hobos::IHobo>()
        .RegisterReachedFunc<Fightings::IFighter>()
        .RegisterReachedFunc<PathItems::IPerson>()
        .RegisterReachedFunc<Enemies::Bosses::Scorpion::IScorpion>()
        .RegisterFunc<PathItems::IPerson>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Installations
