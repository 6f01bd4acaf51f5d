#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IItemParameters.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items {

// The base of the path items that are their item core and little more (scenery, ground, traps, tapped items): it
// makes the core of its kind once and forwards the item's place, removal and positioned signal to it. A derived
// class adds only what sets its kind apart.
class ForwardingItem : public virtual Spawning::PathItems::IItem<>, public virtual Platform::Engine::Managed {
public:
    Items::ItemKind ItemKind() const override { return _itemKind; }
    Platform::Async::Task<> AwaitPositionedAsync() override;
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;

protected:
    // The core places the item at the parameters' distance and level.
    ForwardingItem(Items::ItemKind itemKind, const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
                   Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory);

    // A re-use moves the item; only the position follows the new parameters.
    Platform::Async::Task<> MoveTo(const Spawning::PathItems::Factories::Common::IItemParameters& parameters);

private:
    Items::ItemKind _itemKind;
    std::shared_ptr<Spawning::PathItems::IItem<>> _item;
};

}  // namespace Kavu::Brask::Gameplay::Items
