/*
 * Declares the executor that gives a character its path velocity at a state's start, for handlers
 * whose add-on supplies one.
 */
#pragma once

#include <memory>

#include "animation/handlers/addons/AnimatorStateAddonExecutor.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

class ChangeVelocityOnStateStartAddonExecutor : public AnimatorStateAddonExecutor<IChangeVelocityOnStateStartAddon> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::IVelocityProvider>>;

    explicit ChangeVelocityOnStateStartAddonExecutor(std::shared_ptr<Gameplay::IVelocityProvider> velocityProvider);

protected:
    // The finish hook is left at its empty default, so the velocity set here stays in force until
    // something else changes it.
    void ExecuteOnStartGeneric(const IChangeVelocityOnStateStartAddon& stateAddon) override;

private:
    std::shared_ptr<Gameplay::IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
