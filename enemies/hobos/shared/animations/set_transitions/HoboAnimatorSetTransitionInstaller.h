/*
 * Declares the installer that brings the hobos' set transition tables into a container in one
 * step.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions {

// The hobos' twelve set tables.
class HoboAnimatorSetTransitionInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Protected, so it is reached through the base installer; its work goes into the registrar
    // passed in and nothing is kept here.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions
