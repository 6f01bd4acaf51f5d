/*
 * Gives one path object several faces: a tapped target that persons detect, something to interact
 * with, an item that can be placed again, and a hydrant whose break can be awaited. InteractAsync
 * hands the work to the presenter, OnBroken records the break, and AwaitBreakAsync lets others
 * wait for it. The path side is kept here, while water and direction are left to the presenter.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/TappedDetectableItem.h"
#include "gameplay/items/hydrants/path_items/IHydrant.h"
#include "gameplay/items/hydrants/presenters/IHydrantPresenter.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems {

// A hydrant on the path: a target for the player until it breaks, for the scorpion boss after, never for a person
// moving backward. A re-used hydrant stays broken.
class Hydrant : public TappedDetectableItem,
                public virtual Persons::Hits::IInteractableItem,
                public virtual Spawning::PathItems::IItem<
                    Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                public virtual IHydrant,
                public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Interactables::InteractableItemParameters;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, Persons::Hits::IInteractableItem,
                           Spawning::PathItems::IItem<Parameters>, IHydrant>;

    // Subscribes to the presenter's Broken: the work the constructor would do, which needs the hydrant owned by its
    // shared_ptr first.
    static std::shared_ptr<Hydrant> Create(const Parameters& parameters,
                                           Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                                           std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
                                           std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                                           std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter);

    // Public because make_shared has to reach it. A hydrant built directly, without Create, would
    // not hear of its break: AwaitBreakAsync would stay pending and the boss would not get its
    // target.
    Hydrant(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
            std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
            std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
            std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter);

    bool IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const override;
    Platform::Async::Task<> InteractAsync() override;
    Timings::Pendulum::PendulumKind PendulumKind() const override;
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;
    // Pending until the presenter reports the break; a caller that comes after the break gets a
    // task already complete.
    Platform::Async::Task<> AwaitBreakAsync() override;
    // Passed on without a look at whether the hydrant is broken, so the caller picks the moment.
    void TurnOffWater() override;
    void SetBackwardDirection(bool backwardDirection) override;

private:
    // Bound to the presenter's Broken by Create, and the one place that completes the break
    // source.
    void OnBroken();

    // A copy taken at construction, from which PendulumKind answers.
    Parameters _parameters;
    // Must not be null: Create subscribes through it at once, and the forwarding methods use it
    // unchecked.
    std::shared_ptr<Presenters::IHydrantPresenter> _hydrantPresenter;
    // Made once with the hydrant and not replaced on re-use, so it stands for a single break in
    // the hydrant's life.
    Platform::Async::CompletionSource<> _breakCompletionSource;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems
