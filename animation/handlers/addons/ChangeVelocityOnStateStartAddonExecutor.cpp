/*
 * Applies the velocity a handler asks for at a state's start, if it asks for one.
 */
#include "animation/handlers/addons/ChangeVelocityOnStateStartAddonExecutor.h"

#include <utility>

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

ChangeVelocityOnStateStartAddonExecutor::ChangeVelocityOnStateStartAddonExecutor(
    std::shared_ptr<Gameplay::IVelocityProvider> velocityProvider)
    : _velocityProvider(std::move(velocityProvider)) {}

void ChangeVelocityOnStateStartAddonExecutor::ExecuteOnStartGeneric(
    const IChangeVelocityOnStateStartAddon& stateAddon) {
    // Tests whether a value is present, not whether it is nonzero: 0.0f stops the character, while
    // nullopt keeps its current velocity.
    if (const auto velocity = stateAddon.VelocityOnStart()) {
        _velocityProvider->SetVelocity(*velocity);
    }
}

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
