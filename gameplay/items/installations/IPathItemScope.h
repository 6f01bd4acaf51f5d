#pragma once

#include <memory>
#include <utility>

#include "core/di/lifetime_scopes/IScope.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Installations {

// The scope of one path item.
struct IPathItemScope : public virtual Core::DI::LifetimeScopes::IScope {
    using Bases = Platform::DI::List<Core::DI::LifetimeScopes::IScope>;

    // Makes the item through the scope's own item factory of that parameter type; the task completes with it once
    // its scene object first stands on the path, and at once with an empty pointer when the factory gives none.
    // A factory the scope lacks faults the task with "Cannot resolve type".
    template <class TPathItemParameters>
    Platform::Async::Task<std::shared_ptr<Spawning::PathItems::IItem<TPathItemParameters>>> CreatePathItemAsync(
        TPathItemParameters parameters) {
        Creation<TPathItemParameters> creation(std::move(parameters));
        CreatePathItem(creation);
        const auto item = std::move(creation.item);
        if (item) {
            co_await item->AwaitPositionedAsync();
        }
        co_return item;
    }

protected:
    // What a scope needs to make an item of one parameter type, with the type erased.
    struct PathItemCreation {
        virtual ~PathItemCreation() = default;
        virtual void Create(Core::DI::LifetimeScopes::Scope& scope) = 0;
    };

    virtual void CreatePathItem(PathItemCreation& creation) = 0;

private:
    template <class TPathItemParameters>
    struct Creation : PathItemCreation {
        explicit Creation(TPathItemParameters value) : parameters(std::move(value)) {}

        void Create(Core::DI::LifetimeScopes::Scope& scope) override {
            const auto factory =
                scope.Resolve<Spawning::PathItems::Factories::Common::IPathItemFactory<TPathItemParameters>>();
            item = factory->Create(std::move(parameters));
        }

        TPathItemParameters parameters;
        std::shared_ptr<Spawning::PathItems::IItem<TPathItemParameters>> item;
    };
};

}  // namespace Kavu::Brask::Gameplay::Items::Installations
