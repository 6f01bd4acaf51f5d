#pragma once

#include <cstdint>
#include <memory>

#include "app/keys/IKeysProvider.h"
#include "app/scores/ICanShowScore.h"
#include "gameplay/items/TappedDetectableItem.h"
#include "gameplay/items/props/controllers/IBreakable.h"
#include "gameplay/items/props/path_items/IProp.h"
#include "gameplay/items/props/presenters/IPropPresenter.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Props::PathItems {

// A prop as the handling loop sees it: detectable for the player only, paid by its reaction when it hides no key,
// and giving its key, once the key animation has run out, when it hides one.
class Prop : public TappedDetectableItem, public virtual IProp, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, IProp>;
    using Parameters = Spawning::PathItems::Factories::Props::PropParameters;

    // Subscribes to the presenter's break, then shows the variant: the work the constructor would do, which needs
    // the prop owned by its shared_ptr first.
    static std::shared_ptr<Prop> Create(const Parameters& parameters,
                                        Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                                        std::shared_ptr<Application::Keys::IKeysProvider> keysProvider,
                                        std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                                        std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
                                        std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl,
                                        std::shared_ptr<Presenters::IPropPresenter> propPresenter,
                                        std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber);

    Prop(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
         std::shared_ptr<Application::Keys::IKeysProvider> keysProvider,
         std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
         std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
         std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl,
         std::shared_ptr<Presenters::IPropPresenter> propPresenter,
         std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber);

    // Props are not pooled; a re-use moves the prop at once and keeps its key and variant.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;
    Timings::Pendulum::PendulumKind PendulumKind() const override;
    bool HasKey() const override;
    Controllers::PlaceToBreak PlaceToBreak() const override;
    Platform::Engine::EventView<> Break() override;
    void ShowScoreAward() override;

private:
    void OnBreak();
    Platform::Async::Task<> CollectKeyAsync();

    std::shared_ptr<Application::Keys::IKeysProvider> _keysProvider;
    std::shared_ptr<Controllers::IBreakableImpl> _breakableImpl;
    std::shared_ptr<Application::Scores::ICanShowScoreImpl> _canShowScoreImpl;
    Parameters _parameters;
    std::shared_ptr<Presenters::IPropPresenter> _propPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::PathItems
