#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ForwardingItem.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

// A piece of scenery at one distance on one level; no person ever reaches it. Everything but its kind and its
// re-use is the item core's.
class Extra : public ForwardingItem,
              public virtual Spawning::PathItems::IItem<Spawning::PathItems::Setup::Extras::ExtraParameters> {
public:
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::IItem<Spawning::PathItems::Setup::Extras::ExtraParameters>>;

    Extra(const Spawning::PathItems::Setup::Extras::ExtraParameters& parameters,
          Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory);

    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Setup::Extras::ExtraParameters parameters) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Extras
