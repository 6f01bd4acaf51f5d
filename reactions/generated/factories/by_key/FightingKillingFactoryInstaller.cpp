/*
 * Registers the finishing kill factory and the kill types its table names, in two steps that use
 * different registrars. Neither step relies on the other having run before it.
 */
#include "reactions/generated/factories/by_key/FightingKillingFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/FightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/bosses/giant/killing/GiantBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/killing/ScorpionBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void FightingKillingFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<FightingKillingFactory>();
}

// Each of the three kill types appears once, in the order of the factory's table. The list is
// written by hand beside that table and nothing here compares them, so a type added to or replaced
// in one must be changed in the other too.
void FightingKillingFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    namespace Enemies = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies;
    registrar.RegisterSingletonAsSelf<Enemies::Killings::HoboFightingKilling>()
        .RegisterSingletonAsSelf<Enemies::Bosses::Scorpion::Killing::ScorpionBossFightingKilling>()
        .RegisterSingletonAsSelf<Enemies::Bosses::Giant::Killing::GiantBossFightingKilling>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
