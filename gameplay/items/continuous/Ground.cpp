#include "gameplay/items/continuous/Ground.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Continuous {

using Spawning::PathItems::Factories::Grounds::GroundParameters;

Ground::Ground(const GroundParameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
               std::shared_ptr<IContinuousPathItemController> continuousPathItemController)
    : ContinuousItem(std::move(continuousPathItemController)),
      _item(pathItemImplFactory.Create(Items::ItemKind::Ground, parameters)) {
    SetLength(parameters.Length());
}

Platform::Async::Task<> Ground::ReUseAsync(GroundParameters parameters) {
    SetLength(parameters.Length());
    return SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
}

Items::ItemKind Ground::ItemKind() const {
    return Items::ItemKind::Ground;
}

Platform::Async::Task<> Ground::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool Ground::IsItBehindMe(const IHasDistance& target) const {
    return _item->IsItBehindMe(target);
}

Platform::Async::Task<> Ground::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void Ground::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

void Ground::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float Ground::Distance() const {
    return _item->Distance();
}

std::int32_t Ground::GroundLevel() const {
    return _item->GroundLevel();
}

void Ground::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> Ground::Destroyed() {
    return _item->Destroyed();
}

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
