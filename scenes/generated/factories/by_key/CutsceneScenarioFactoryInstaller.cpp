/*
 * Registers the cutscene factory and the scenario classes it can choose from, each as a singleton.
 */
#include "scenes/generated/factories/by_key/CutsceneScenarioFactoryInstaller.h"

#include "scenes/GiantLookCutsceneScenario.h"
#include "scenes/GirlSitCutsceneScenario.h"
#include "scenes/PlayerWakeUpCutsceneScenario.h"
#include "scenes/generated/factories/by_key/CutsceneScenarioFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void CutsceneScenarioFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<CutsceneScenarioFactory>();
}

void CutsceneScenarioFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // The same three classes as in the factory's table; a scenario added there belongs here too.
    // Their full headers are included above, while the factory's header only declares them.
    registrar.RegisterSingletonAsSelf<GiantLookCutsceneScenario>()
        .RegisterSingletonAsSelf<GirlSitCutsceneScenario>()
        .RegisterSingletonAsSelf<PlayerWakeUpCutsceneScenario>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
