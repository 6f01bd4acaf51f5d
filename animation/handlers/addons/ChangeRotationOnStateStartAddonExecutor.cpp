/*
 * Inverts the character's rotation when a state with this add-on starts.
 */
#include "animation/handlers/addons/ChangeRotationOnStateStartAddonExecutor.h"

#include <utility>

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

ChangeRotationOnStateStartAddonExecutor::ChangeRotationOnStateStartAddonExecutor(
    std::shared_ptr<Gameplay::IRotationProvider> rotationProvider)
    : _rotationProvider(std::move(rotationProvider)) {}

// The add-on is unnamed because its presence is the whole instruction; no value is read from it.
void ChangeRotationOnStateStartAddonExecutor::ExecuteOnStartGeneric(const IChangeRotationOnStateStartAddon&) {
    _rotationProvider->InvertRotation();
}

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
