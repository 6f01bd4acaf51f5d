/*
 * Places a path item and turns the presenter's positioned event into a task that callers can
 * await. The constructor ties the event to the completion source, then sets the first position
 * from the parameters. After that, moves, position reads and removal pass straight to the item
 * presenter, so the item keeps no position of its own.
 */
#include "gameplay/items/ItemImpl.h"

#include <utility>

#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Items {

namespace Async = Platform::Async;

ItemImpl::ItemImpl(Items::ItemKind itemKind, const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
                   std::shared_ptr<Spawning::PathItems::IItemPresenter> itemPresenter,
                   IPositionablePresenter& positionablePresenter)
    : _itemPresenter(std::move(itemPresenter)), _itemKind(itemKind) {
    // The closure holds only the source: the presenter may outlive the core, or the core the presenter.
    positionablePresenter.PositionedOnPath().Subscribe(
        [source = _positionedCompletionSource]() mutable { source.TrySetResult(); });
    // Runs after the members are set, since it goes through _itemPresenter. Called from a
    // constructor, it resolves to this class's own SetPosition, not to an override in a derived
    // class.
    SetPosition(parameters.Distance(), parameters.GroundLevel());
}

std::string ItemImpl::ToString() const {
    return "Kind: " + Platform::Text::EnumName(_itemKind) + ", Distance: " + Platform::Text::FormatFloat(Distance());
}

bool ItemImpl::IsItBehindMe(const IHasDistance& target) const {
    static_cast<void>(target);
    return false;
}

Async::Task<> ItemImpl::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _itemPresenter->SetPositionAsync(distance, groundLevel);
}

void ItemImpl::SetPosition(float distance, std::int32_t groundLevel) {
    _itemPresenter->SetPosition(distance, groundLevel);
}

void ItemImpl::SetPosition(float distance) {
    _itemPresenter->SetPosition(distance);
}

float ItemImpl::Distance() const {
    return _itemPresenter->Distance();
}

std::int32_t ItemImpl::GroundLevel() const {
    return _itemPresenter->GroundLevel();
}

void ItemImpl::Destroy() {
    _itemPresenter->Destroy();
}

Platform::Engine::EventView<> ItemImpl::Destroyed() {
    return _itemPresenter->Destroyed();
}

}  // namespace Kavu::Brask::Gameplay::Items
