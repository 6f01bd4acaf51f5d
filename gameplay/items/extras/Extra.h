#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

// A piece of scenery at one distance on one level; no person ever reaches it. Everything but its kind and its
// re-use is the item core's.
class Extra : public virtual Spawning::PathItems::IItem<Spawning::PathItems::Setup::Extras::ExtraParameters>,
              public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::IItem<Spawning::PathItems::Setup::Extras::ExtraParameters>>;

    Extra(const Spawning::PathItems::Setup::Extras::ExtraParameters& parameters,
          Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory);

    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Setup::Extras::ExtraParameters parameters) override;
    Items::ItemKind ItemKind() const override;
    Platform::Async::Task<> AwaitPositionedAsync() override;
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;

private:
    std::shared_ptr<Spawning::PathItems::IItem<>> _item;
};

}  // namespace Kavu::Brask::Gameplay::Items::Extras
