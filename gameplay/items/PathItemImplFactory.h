/*
 * Builds an ItemImpl from a kind and its parameters plus the two presenters injected here. Each
 * call to Create makes a new object over the same presenters, so items made by one factory share
 * one place and one removal. Creating an item also moves it, as the ItemImpl constructor sets the
 * position before Create returns.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/ItemImpl.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/spawning/path_items/IItemPresenter.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items {

class PathItemImplFactory : public virtual Spawning::PathItems::IPathItemImplFactory,
                            public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IItemPresenterImpl>,
                                      std::shared_ptr<IPositionablePresenter>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::IPathItemImplFactory>;

    PathItemImplFactory(std::shared_ptr<Spawning::PathItems::IItemPresenterImpl> itemPresenter,
                        std::shared_ptr<IPositionablePresenter> positionablePresenter)
        : _itemPresenter(std::move(itemPresenter)), _positionablePresenter(std::move(positionablePresenter)) {}

    std::shared_ptr<Spawning::PathItems::IItem<>> Create(
        Items::ItemKind itemKind, const Spawning::PathItems::Factories::Common::IItemParameters& parameters) override {
        // The new item shares ownership of the item presenter. The positionable presenter is only
        // lent to the constructor for its subscription, and must not be null here.
        return std::make_shared<ItemImpl>(itemKind, parameters, _itemPresenter, *_positionablePresenter);
    }

private:
    std::shared_ptr<Spawning::PathItems::IItemPresenterImpl> _itemPresenter;
    std::shared_ptr<IPositionablePresenter> _positionablePresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items
