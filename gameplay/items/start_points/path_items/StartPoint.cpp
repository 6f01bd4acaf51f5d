#include "gameplay/items/start_points/path_items/StartPoint.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems {

StartPoint::StartPoint(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : _item(pathItemImplFactory.Create(Items::ItemKind::StartPoint, parameters)) {}

bool StartPoint::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    static_cast<void>(person);
    return false;
}

Items::ItemKind StartPoint::ItemKind() const {
    return Items::ItemKind::StartPoint;
}

Platform::Async::Task<> StartPoint::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool StartPoint::IsItBehindMe(const IHasDistance& target) const {
    return _item->IsItBehindMe(target);
}

Platform::Async::Task<> StartPoint::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void StartPoint::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

void StartPoint::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float StartPoint::Distance() const {
    return _item->Distance();
}

std::int32_t StartPoint::GroundLevel() const {
    return _item->GroundLevel();
}

void StartPoint::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> StartPoint::Destroyed() {
    return _item->Destroyed();
}

Platform::Async::Task<> StartPoint::ReUseAsync(Parameters parameters) {
    return _item->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
}

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems
