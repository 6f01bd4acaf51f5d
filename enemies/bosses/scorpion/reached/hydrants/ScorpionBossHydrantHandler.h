#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants {

// The boss runs into the broken hydrant: it flinches while its charge goes off beside it, and rages once the
// charge is off. The handling ends with the flinch, which may be before the flash is over; what it started goes
// on alone.
class ScorpionBossHydrantHandler final : public virtual Handling::IItemHandler,
                                         public virtual Platform::Engine::Managed {
public:
    using Atmosphere = Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Presenters::IScorpionBossPresenter>, std::shared_ptr<Atmosphere>>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    ScorpionBossHydrantHandler(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                               std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
                               std::shared_ptr<Atmosphere> atmosphere);

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    Platform::Async::Task<> TurnOffElectricThenRageAsync();

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Presenters::IScorpionBossPresenter> _scorpionBossPresenter;
    std::shared_ptr<Atmosphere> _atmosphere;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants
