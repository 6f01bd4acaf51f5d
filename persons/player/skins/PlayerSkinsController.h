#pragma once

#include <map>
#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/player/skins/IPlayerSkinController.h"
#include "persons/player/skins/IPlayerSkinsController.h"
#include "persons/player/skins/PlayerSkin.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// Knows the skins on its own object, found at its wake in the order of their components.
class PlayerSkinsController : public Core::DI::Components::KavuComponent, public virtual IPlayerSkinsController {
public:
    using Interfaces = Platform::DI::List<IPlayerSkinsController>;

    // Throws KavuException "Skin controller not found" (data "skin"). Applying the current skin again takes it off
    // and puts it back on.
    void Apply(PlayerSkin skin) override;

    // Throws KavuException "Duplicate skin controller" (data "skin") when two components stand for one skin.
    void OnWake() override;
    void OnDestroy() override;

private:
    std::map<PlayerSkin, std::shared_ptr<IPlayerSkinController>> _skinsControllers;
    // May be empty: no skin was applied yet.
    std::shared_ptr<IPlayerSkinController> _currentSkinController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
