/*
 * Groups the scene objects of one skin under its PlayerSkin value, so that PlayerSkinsController
 * can find the group by that value.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "persons/player/skins/IPlayerSkinController.h"
#include "persons/player/skins/PlayerSkin.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

class PlayerSkinController : public Core::DI::Components::KavuComponent, public virtual IPlayerSkinController {
public:
    using Interfaces = Platform::DI::List<IPlayerSkinController>;

    // Set by content: the parts of this skin, and which skin they are.
    std::vector<std::shared_ptr<Platform::Engine::SceneObject>> _skinElements;
    // Must differ between the skin components of one player: PlayerSkinsController reads it once,
    // at its wake, as the key of its map.
    PlayerSkin _skin = PlayerSkin::Gameplay;

    void Apply(bool value) override;
    PlayerSkin Skin() const override { return _skin; }

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
