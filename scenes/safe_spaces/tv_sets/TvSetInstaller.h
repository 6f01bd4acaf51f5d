#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "scenes/safe_spaces/tv_sets/TvSetChannelSwitcher.h"
#include "scenes/safe_spaces/tv_sets/TvSetController.h"
#include "scenes/safe_spaces/tv_sets/TvSetPresenter.h"
#include "timing/input/controllers/ItemUserInputController.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// The set's tap source and the set, then the channel switcher behind a tap and the set's presenter.
class TvSetInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Gameplay::Timings::Input::Controllers::ItemUserInputController>()
            .RegisterController<TvSetController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<TvSetChannelSwitcher>().RegisterSingleton<TvSetPresenter>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
