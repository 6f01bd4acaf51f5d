/*
 * Registers the random roll provider as a singleton for one state vocabulary, so that rolls are
 * resolved through its interface.
 */
#pragma once

#include "animation/RandomValueToSelectAnimationProvider.h"
#include "animation/StateVocabularies.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Core::Animations {

// The roll source of a character's draws.
template <class TAnimatorState>
class RandomValuesInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<RandomValueToSelectAnimationProvider<TAnimatorState>>();
    }
};

// StateVocabularies.cpp holds the instantiation for each vocabulary; a new installer template
// needs its own line there.
KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(RandomValuesInstaller)

}  // namespace Kavu::Brask::Core::Animations
