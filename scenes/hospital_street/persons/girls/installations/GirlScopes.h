#pragma once

#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "persons/installations/PersonScope.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations {

// The person recipe, then the girl's reach tables, attack clips, root-motion animator, reach loop, animator, own
// services, cameras and hits.
class GirlBaseScope : public Gameplay::Items::Persons::Installations::PersonScope<
                          Generated::Enums::Animators::States::GirlAnimatorState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

// The street's girl: her factory and her random animation values on top of the base.
class GirlScope : public GirlBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations
