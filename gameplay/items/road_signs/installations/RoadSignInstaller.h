/*
 * Registers what a road sign's scope adds: the scene component that hides the sign, the presenter
 * that drives it and the factory that builds the path item. They form a chain through their
 * interfaces, as the presenter takes the controller and the factory takes the presenter.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/road_signs/controllers/RoadSignController.h"
#include "gameplay/items/road_signs/path_items/RoadSignFactory.h"
#include "gameplay/items/road_signs/presenters/RoadSignPresenter.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Installations {

class RoadSignInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Controllers::RoadSignController>();
    }

    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Presenters::RoadSignPresenter>().RegisterSingleton<PathItems::RoadSignFactory>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Installations
