/*
 * Registers the application services that the container builds itself and the slots for those that
 * are supplied while the game runs. The first group goes in as singletons. The second goes in as
 * instance providers, mostly through RegisterSlot, so another run-time service needs one more
 * RegisterSlot line.
 */
#include "app/base/installations/ApplicationBaseInstaller.h"

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/managers/NextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/keys/IKeysProvider.h"
#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "app/scenes/parameters/HospitalWardSceneParameters.h"
#include "app/scenes/parameters/ISceneParameters.h"
#include "app/scores/IScoreProvider.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/di/lifetime_scopes/IScope.h"
#include "core/factories/KavuFactory.h"
#include "scenes/CutsceneScenarioProvider.h"

namespace Kavu::Brask::Application::Base::Installations {
namespace {

// Registers an InstanceProvider for T and a function for the same T. The `template` keyword is
// required because the type returned by the first call depends on T.
template <class T>
void RegisterSlot(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    registrar.RegisterInstanceProvider<T, Core::DI::Instances::InstanceProvider<T>>().template RegisterFunc<T>();
}

}  // namespace

void ApplicationBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // Only the factory of the next episode loader is a singleton; the loader itself gets a slot in
    // RegisterInstanceProviders.
    registrar.RegisterSingleton<Episodes::Managers::NextEpisodeLoaderFactory>()
        .RegisterSingleton<Core::Factories::KavuFactory<Core::DI::LifetimeScopes::IScope>>()
        .RegisterSingleton<CutsceneScenarioProvider>();
}

void ApplicationBaseInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    // Written out because RegisterSlot uses one type for both steps. Here the provider holds the
    // interface ISceneParameters, while the function is registered for the concrete
    // HospitalWardSceneParameters.
    registrar
        .RegisterInstanceProvider<Brask::Scenes::Parameters::ISceneParameters,
                                  Core::DI::Instances::InstanceProvider<Brask::Scenes::Parameters::ISceneParameters>>()
        .RegisterFunc<Brask::Scenes::Parameters::HospitalWardSceneParameters>();
    RegisterSlot<Keys::IKeysProvider>(registrar);
    RegisterSlot<Episodes::Playthrough::IPlaythroughProvider>(registrar);
    RegisterSlot<Episodes::Configs::Base::IEpisodeLoader>(registrar);
    RegisterSlot<Episodes::Managers::INextEpisodeLoader>(registrar);
    RegisterSlot<Scores::IScoreProvider>(registrar);
    RegisterSlot<Progresses::Upgrades::IUpgradeProgress>(registrar);
    RegisterSlot<Upgrades::Providers::IUpgradeProvider>(registrar);
    RegisterSlot<Audio::Providers::IAudioSettingsProvider>(registrar);
    // The three upgradables are separate interfaces, so each needs its own slot.
    RegisterSlot<Upgrades::Upgradables::IHealthUpgradable>(registrar);
    RegisterSlot<Upgrades::Upgradables::IDamagePerHitUpgradable>(registrar);
    RegisterSlot<Upgrades::Upgradables::IReactionUpgradable>(registrar);
}

}  // namespace Kavu::Brask::Application::Base::Installations
