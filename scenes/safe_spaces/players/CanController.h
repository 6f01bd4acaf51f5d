#pragma once

#include <memory>
#include <optional>

#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/players/ICanController.h"

namespace Kavu::Brask::SafeSpaces::Players {

// One can object per colour in the character's hand; at most one shows.
class CanController : public Core::DI::Components::KavuComponent, public virtual ICanController {
public:
    using Interfaces = Platform::DI::List<ICanController>;

    // Set by content.
    std::shared_ptr<Platform::Engine::SceneObject> _redCan;
    std::shared_ptr<Platform::Engine::SceneObject> _blueCan;
    std::shared_ptr<Platform::Engine::SceneObject> _greenCan;

    // A colour outside the vocabulary shows none but is recorded.
    void ShowCan(VendingMachines::CanColor canColor) override;
    // Hides the recorded colour's can; the record stays.
    void HideCan() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::Engine::SceneObject* Can(VendingMachines::CanColor canColor) const;

    std::optional<VendingMachines::CanColor> _shownCanColor;
};

}  // namespace Kavu::Brask::SafeSpaces::Players
