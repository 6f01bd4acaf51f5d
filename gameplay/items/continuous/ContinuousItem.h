/*
 * Gives path items with a length one shared way to change it: SetLength passes the value to the
 * stretching controller the derived item supplied. The item does not store the length itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "gameplay/items/ItemKind.h"
#include "gameplay/items/continuous/IContinuousPathItemController.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/grounds/GroundParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

// The base of items that have a length along the path.
class ContinuousItem
    : public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Grounds::GroundParameters>,
      public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::IItem<Spawning::PathItems::Factories::Grounds::GroundParameters>>;

    // Dereferences the controller unchecked, so derived items must supply one; no limit is put on
    // the length here.
    void SetLength(float length) { _continuousPathItemController->SetLength(length); }

protected:
    // Protected, so the class can be built just as the base of a concrete item.
    explicit ContinuousItem(std::shared_ptr<IContinuousPathItemController> continuousPathItemController)
        : _continuousPathItemController(std::move(continuousPathItemController)) {}

private:
    std::shared_ptr<IContinuousPathItemController> _continuousPathItemController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
