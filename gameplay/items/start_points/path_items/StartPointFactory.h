/*
 * Creates start point items for given parameters. The container builds it with the shared item
 * factory and offers it under the generic factory interface, so callers get new items without
 * naming the concrete class.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/start_points/path_items/StartPoint.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems {

class StartPointFactory
    : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<StartPoint::Parameters>,
      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>>;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<StartPoint::Parameters>>;

    // Being explicit, it keeps a plain shared pointer from turning into a factory by conversion.
    explicit StartPointFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory)
        : _pathItemImplFactory(std::move(pathItemImplFactory)) {}

    std::shared_ptr<Spawning::PathItems::IItem<StartPoint::Parameters>> Create(
        StartPoint::Parameters parameters) override {
        // Dereferences the stored pointer, which must therefore be non-null; the item's
        // constructor gets a reference, not ownership.
        return std::make_shared<StartPoint>(parameters, *_pathItemImplFactory);
    }

private:
    // Kept for the factory's whole life because each Create call uses it.
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems
