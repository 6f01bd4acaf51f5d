#pragma once

#include <memory>

#include "gameplay/items/ForwardingDetectableItem.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items {

// The base of the items the player taps on the path (props, hydrants, road signs): the forwarding base with the tap
// input the item hands the player's handler to and the hint overlay it shows around its bar. Such an item is the
// player's target until it becomes the scorpion boss's, and nobody else's.
class TappedDetectableItem : public ForwardingDetectableItem,
                             public virtual Tutorials::Presenters::ITutorialPresenter,
                             public virtual Timings::Input::IUserInputContainer {
public:
    bool IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const override;
    void Show() override;
    void WhilePerfect() override;
    void Hide() override;
    void RegisterUserInputHandler(std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler) override;

protected:
    TappedDetectableItem(Items::ItemKind itemKind,
                         const Spawning::PathItems::Factories::Common::IItemParameters& parameters,
                         Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                         std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                         std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter);

    // From now on the scorpion boss detects the item and the player no longer does (a broken hydrant).
    void BecomeScorpionBossTarget() { _isDetectableForScorpionBoss = true; }

private:
    std::shared_ptr<Timings::Input::IUserInputSubscriber> _userInputSubscriber;
    std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> _tapZonePresenter;
    bool _isDetectableForScorpionBoss = false;
};

}  // namespace Kavu::Brask::Gameplay::Items
