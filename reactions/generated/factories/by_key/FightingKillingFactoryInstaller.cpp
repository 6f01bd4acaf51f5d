#include "reactions/generated/factories/by_key/FightingKillingFactoryInstaller.h"

#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "reactions/generated/factories/by_key/FightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/killing/ScorpionBossFightingKilling.h"
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void FightingKillingFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<FightingKillingFactory>();
}

void FightingKillingFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    registrar
        .RegisterSingletonAsSelf<
            Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings::HoboFightingKilling>()
        .RegisterSingletonAsSelf<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Killing::
                                     ScorpionBossFightingKilling>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
