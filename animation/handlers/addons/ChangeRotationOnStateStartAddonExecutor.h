/*
 * Declares the executor that inverts a character's rotation at a state's start, for handlers that
 * carry the matching add-on, such as the turn handler.
 */
#pragma once

#include <memory>

#include "animation/handlers/addons/AnimatorStateAddonExecutor.h"
#include "animation/handlers/addons/IChangeRotationOnStateStartAddon.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

class ChangeRotationOnStateStartAddonExecutor : public AnimatorStateAddonExecutor<IChangeRotationOnStateStartAddon> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::IRotationProvider>>;

    explicit ChangeRotationOnStateStartAddonExecutor(std::shared_ptr<Gameplay::IRotationProvider> rotationProvider);

protected:
    // The finish hook keeps its empty default, so the inversion outlasts the state; inverting
    // there as well would undo the turn.
    void ExecuteOnStartGeneric(const IChangeRotationOnStateStartAddon& stateAddon) override;

private:
    std::shared_ptr<Gameplay::IRotationProvider> _rotationProvider;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
