/*
 * Declares the path item of a start point, which leaves its general item behaviour to the
 * forwarding base and adds its own answer to detection and re-use. The container sees it as a
 * detectable item and as an item with the common parameters.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ForwardingDetectableItem.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems {

// Where an episode's run begins. No person detects it, so no handling loop ever reaches it.
class StartPoint : public ForwardingDetectableItem,
                   public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Common::ItemParameters>,
                   public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Common::ItemParameters;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, Spawning::PathItems::IItem<Parameters>>;

    // The item factory is only passed on to the base; this class stores nothing.
    StartPoint(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory);

    bool IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const override;
    // The parameters serve the move alone, as the class has no fields to update.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;

private:
};

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems
