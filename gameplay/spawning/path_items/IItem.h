#pragma once

#include "gameplay/items/IBehindPositionChecker.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItemPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems {

// IItem<> is every live path item; IItem<TPathItemParameters> one that a pool can move to new spawn parameters.
template <class TPathItemParameters = void>
struct IItem;

template <>
struct IItem<void> : public virtual Items::Handling::Behind::IBehindPositionChecker, public virtual IItemPresenter {
    using Bases = Platform::DI::List<Items::Handling::Behind::IBehindPositionChecker, IItemPresenter>;

    virtual Items::ItemKind ItemKind() const = 0;
    // Pending until the scene object first stands on the path; complete ever after.
    virtual Platform::Async::Task<> AwaitPositionedAsync() = 0;
};

template <class TPathItemParameters>
struct IItem : public virtual IItem<> {
    using Bases = Platform::DI::List<IItem<>>;

    virtual Platform::Async::Task<> ReUseAsync(TPathItemParameters parameters) = 0;
};

// The registration under which the shared item core is handed to the item that forwards to it.
struct IItemImpl : public virtual IItem<> {
    using Bases = Platform::DI::List<IItem<>>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems
