/*
 * Registers the fighting strike factory and, separately, the strike types its table names. The
 * factory goes through the singleton registrar, the strikes through the as-self registrar under
 * their own types.
 */
#include "reactions/generated/factories/by_key/FightingAttackingFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/FightingAttackingFactory.h"
#include "reactions/reached/kinds/enemies/attackings/FightingAttacking.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/attackings/ScorpionBossFightingAttacking.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void FightingAttackingFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<FightingAttackingFactory>();
}

void FightingAttackingFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Two registrations cover the table's three kinds, because FightingAttacking serves two of
    // them and is listed once. Keep this chain in step with the types named in
    // FightingAttackingFactory's table.
    registrar
        .RegisterSingletonAsSelf<
            Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::FightingAttacking>()
        .RegisterSingletonAsSelf<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::
                                     Attackings::ScorpionBossFightingAttacking>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
