/*
 * Answers who may detect a tapped item, and passes hint calls to the tap zone presenter and the
 * player's handler to the input subscriber. One flag drives the detection answer; it starts false,
 * and once BecomeScorpionBossTarget sets it nothing here clears it.
 */
#include "gameplay/items/TappedDetectableItem.h"

#include <utility>

#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items {

TappedDetectableItem::TappedDetectableItem(Items::ItemKind itemKind,
                                           const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
                                           Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                                           std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                                           std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter)
    : ForwardingDetectableItem(itemKind, parameters, pathItemImplFactory),
      _userInputSubscriber(std::move(userInputSubscriber)),
      _tapZonePresenter(std::move(tapZonePresenter)) {}

// The two named kinds read the same flag in opposite ways, so they never both detect the item.
// With the flag false, Player gets true and ScorpionBoss false; once it is set the answers swap,
// while a Dog gets false in both cases. The person must not be null.
bool TappedDetectableItem::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    switch (person->ItemKind()) {
        case Items::ItemKind::Player:
            return !_isDetectableForScorpionBoss;
        case Items::ItemKind::ScorpionBoss:
            return _isDetectableForScorpionBoss;
        default:
            return false;
    }
}

void TappedDetectableItem::Show() {
    _tapZonePresenter->Show();
}

void TappedDetectableItem::WhilePerfect() {
    _tapZonePresenter->WhilePerfect();
}

void TappedDetectableItem::Hide() {
    _tapZonePresenter->Hide();
}

void TappedDetectableItem::RegisterUserInputHandler(
    std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler) {
    _userInputSubscriber->RegisterUserInputHandler(std::move(userInputHandler));
}

}  // namespace Kavu::Brask::Gameplay::Items
