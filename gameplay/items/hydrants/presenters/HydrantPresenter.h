#pragma once

#include <memory>

#include "gameplay/items/hydrants/animations/IHydrantAnimationPresenter.h"
#include "gameplay/items/hydrants/controllers/IHydrantController.h"
#include "gameplay/items/hydrants/presenters/IHydrantPresenter.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters {

class HydrantPresenter : public virtual IHydrantPresenter, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Animations::IHydrantAnimationPresenter>,
                                      std::shared_ptr<Controllers::IHydrantController>>;
    using Interfaces = Platform::DI::List<IHydrantPresenter>;

    HydrantPresenter(std::shared_ptr<Animations::IHydrantAnimationPresenter> hydrantAnimationPresenter,
                     std::shared_ptr<Controllers::IHydrantController> hydrantController);

    Platform::Engine::EventView<> Broken() override { return Platform::Engine::EventView(_broken); }
    void TurnOffWater() override;
    void SetBackwardDirection(bool backwardDirection) override { _backwardDirection = backwardDirection; }
    // Tilts to the stored side, starts the break animation and the water, then raises Broken. The water's source
    // refuses a second play while the first runs, so a second interaction fails before a second Broken.
    Platform::Async::Task<> InteractAsync() override;

private:
    std::shared_ptr<Animations::IHydrantAnimationPresenter> _hydrantAnimationPresenter;
    std::shared_ptr<Controllers::IHydrantController> _hydrantController;
    bool _backwardDirection = false;
    Platform::Engine::Event<> _broken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters
