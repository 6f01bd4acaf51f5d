#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "platform/di/TypeId.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {

// The scope of one spawner key; it offers one path-item factory per parameter type.
struct ISpawnerScope {
    virtual ~ISpawnerScope() = default;

    virtual Spawners::Keys::SpawnerKey Key() const = 0;

    template <class TPathItemParameters>
    std::shared_ptr<PathItems::Factories::Common::ISpawnerPathItemFactory<TPathItemParameters>> GetPathItemFactory() {
        using Factory = PathItems::Factories::Common::ISpawnerPathItemFactory<TPathItemParameters>;
        return std::static_pointer_cast<Factory>(
            GetPathItemFactory(Platform::DI::TypeId::Of<Factory>(), std::type_index(typeid(TPathItemParameters))));
    }

protected:
    // The factory registered as `factoryType`, pointing at it as that type; `parametersType` names the parameter
    // type in the failure.
    virtual std::shared_ptr<void> GetPathItemFactory(Platform::DI::TypeId factoryType,
                                                     std::type_index parametersType) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes
