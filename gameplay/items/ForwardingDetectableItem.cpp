#include "gameplay/items/ForwardingDetectableItem.h"

namespace Kavu::Brask::Gameplay::Items {

ForwardingDetectableItem::ForwardingDetectableItem(
    Items::ItemKind itemKind, const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
    Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : _itemKind(itemKind), _item(pathItemImplFactory.Create(itemKind, parameters)) {}

bool ForwardingDetectableItem::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>&) const {
    return true;
}

Platform::Async::Task<> ForwardingDetectableItem::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool ForwardingDetectableItem::IsItBehindMe(const IHasDistance& target) const {
    return _item->IsItBehindMe(target);
}

Platform::Async::Task<> ForwardingDetectableItem::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void ForwardingDetectableItem::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

void ForwardingDetectableItem::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float ForwardingDetectableItem::Distance() const {
    return _item->Distance();
}

std::int32_t ForwardingDetectableItem::GroundLevel() const {
    return _item->GroundLevel();
}

void ForwardingDetectableItem::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> ForwardingDetectableItem::Destroyed() {
    return _item->Destroyed();
}

Platform::Async::Task<> ForwardingDetectableItem::MoveTo(
    const Spawning::PathItems::Factories::Common::IItemParameters& parameters) {
    return _item->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
}

}  // namespace Kavu::Brask::Gameplay::Items
