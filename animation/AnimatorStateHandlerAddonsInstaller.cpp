/*
 * Registers the three add-on executors as singletons in one chained call on the registrar it is
 * given. Each is registered under its concrete type, so adding another executor means one more
 * include and one more link in the chain.
 */
#include "animation/AnimatorStateHandlerAddonsInstaller.h"

#include "animation/handlers/addons/ChangeDirectionOnStateStartAddonExecutor.h"
#include "animation/handlers/addons/ChangeRotationOnStateStartAddonExecutor.h"
#include "animation/handlers/addons/ChangeVelocityOnStateStartAddonExecutor.h"

namespace Kavu::Brask::Core::Animations {

void AnimatorStateHandlerAddonsInstaller::RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Handlers::Addons::ChangeVelocityOnStateStartAddonExecutor>()
        .RegisterSingleton<Handlers::Addons::ChangeDirectionOnStateStartAddonExecutor>()
        .RegisterSingleton<Handlers::Addons::ChangeRotationOnStateStartAddonExecutor>();
}

}  // namespace Kavu::Brask::Core::Animations
