/*
 * Reverses the character's direction along the path when a state with this add-on starts.
 */
#include "animation/handlers/addons/ChangeDirectionOnStateStartAddonExecutor.h"

#include <utility>

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

ChangeDirectionOnStateStartAddonExecutor::ChangeDirectionOnStateStartAddonExecutor(
    std::shared_ptr<Gameplay::IVelocityProvider> velocityProvider)
    : _velocityProvider(std::move(velocityProvider)) {}

void ChangeDirectionOnStateStartAddonExecutor::ExecuteOnStartGeneric(const IChangeDirectionOnStateStartAddon&) {
    // A toggle, not a fixed direction: false becomes true, and the next such state makes it false
    // again.
    _velocityProvider->SetBackwardDirection(!_velocityProvider->BackwardDirection());
}

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
