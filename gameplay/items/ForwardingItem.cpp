/*
 * Passes placement, queries and removal straight to one item core, which is the only holder of the
 * position, so wrapper and core cannot disagree about it. Tasks and events come back as the core
 * gives them.
 */
#include "gameplay/items/ForwardingItem.h"

namespace Kavu::Brask::Gameplay::Items {

// The factory is used only during construction and is not kept; the core it returns is held by
// this item from then on.
ForwardingItem::ForwardingItem(Items::ItemKind itemKind,
                               const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
                               Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : _itemKind(itemKind), _item(pathItemImplFactory.Create(itemKind, parameters)) {}

Platform::Async::Task<> ForwardingItem::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool ForwardingItem::IsItBehindMe(const IHasDistance& target) const {
    return _item->IsItBehindMe(target);
}

Platform::Async::Task<> ForwardingItem::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void ForwardingItem::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

// Passes no ground level, so what happens to the level is left to the core.
void ForwardingItem::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float ForwardingItem::Distance() const {
    return _item->Distance();
}

std::int32_t ForwardingItem::GroundLevel() const {
    return _item->GroundLevel();
}

void ForwardingItem::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> ForwardingItem::Destroyed() {
    return _item->Destroyed();
}

// Keeps the same core instead of making a new one; await the returned task before relying on the
// new place.
Platform::Async::Task<> ForwardingItem::MoveTo(
    const Spawning::PathItems::Factories::Common::IItemParameters& parameters) {
    return _item->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
}

}  // namespace Kavu::Brask::Gameplay::Items
