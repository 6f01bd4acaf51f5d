/*
 * Adds the gap awaiter and the timing handler to the registrar as singletons, in one chained call.
 * The dog and hobo handlers take the matching interfaces, IGapAwaiter and ITimingHandler, in their
 * constructors.
 */
#include "reactions/reached/kinds/enemies/installations/PlayerReachedEnemyInstaller.h"

#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "reactions/reached/kinds/enemies/scenarios/TimingHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Installations {

void PlayerReachedEnemyInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Gaps::GapAwaiter>().RegisterSingleton<Scenarios::TimingHandler>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Installations
