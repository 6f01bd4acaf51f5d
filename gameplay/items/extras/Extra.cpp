#include "gameplay/items/extras/Extra.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

using Spawning::PathItems::Setup::Extras::ExtraParameters;

Extra::Extra(const ExtraParameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : _item(pathItemImplFactory.Create(Items::ItemKind::Extra, parameters)) {}

Platform::Async::Task<> Extra::ReUseAsync(ExtraParameters parameters) {
    return _item->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
}

Items::ItemKind Extra::ItemKind() const {
    return Items::ItemKind::Extra;
}

Platform::Async::Task<> Extra::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool Extra::IsItBehindMe(const IHasDistance& target) const {
    return _item->IsItBehindMe(target);
}

Platform::Async::Task<> Extra::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void Extra::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

void Extra::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float Extra::Distance() const {
    return _item->Distance();
}

std::int32_t Extra::GroundLevel() const {
    return _item->GroundLevel();
}

void Extra::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> Extra::Destroyed() {
    return _item->Destroyed();
}

}  // namespace Kavu::Brask::Gameplay::Items::Extras
