#pragma once

#include "animation/KavuAnimator.h"
#include "animation/StateVocabularies.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/deactivation/activators/positioning/NoRootMotionPositioner.h"

namespace Kavu::Brask::Core::Animations {

// Binds the animator of a character that the path follower alone moves, and its positioner, which no scene
// calls. Without the root-motion executor the root-motion add-on does nothing here.
template <class TAnimatorState>
class NoRootMotionAnimatorInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<KavuNoRootMotionAnimator<TAnimatorState>>();
        registrar.RegisterSingleton<Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::
                                        NoRootMotion::NoRootMotionPositioner>();
    }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(NoRootMotionAnimatorInstaller)

}  // namespace Kavu::Brask::Core::Animations
