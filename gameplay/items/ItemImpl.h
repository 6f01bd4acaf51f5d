#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/IHasDistance.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IItemPresenter.h"
#include "gameplay/spawning/path_items/factories/common/IItemParameters.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items {

// The core every item forwards to: its kind, its positioned signal, and its place and removal through the item
// scope's presenter. It subscribes to the positioned signal before it places the item, and the signal comes a
// frame or more after that, so it is never missed.
class ItemImpl : public virtual Spawning::PathItems::IItemImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Spawning::PathItems::IItemImpl>;

    ItemImpl(Items::ItemKind itemKind, const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
             std::shared_ptr<Spawning::PathItems::IItemPresenter> itemPresenter,
             IPositionablePresenter& positionablePresenter);

    // "Kind: <kind>, Distance: <distance>".
    std::string ToString() const;
    Items::ItemKind ItemKind() const override { return _itemKind; }
    Platform::Async::Task<> AwaitPositionedAsync() override { return _positionedCompletionSource.GetTask(); }
    // An item that does not move never has anything behind it.
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;

private:
    std::shared_ptr<Spawning::PathItems::IItemPresenter> _itemPresenter;
    Platform::Async::CompletionSource<> _positionedCompletionSource;
    Items::ItemKind _itemKind;
};

}  // namespace Kavu::Brask::Gameplay::Items
