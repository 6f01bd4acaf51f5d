#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "gameplay/scene/audio/IFightingSoundPresenter.h"
#include "persons/health/health/IHealthProvider.h"
#include "persons/health/hits/IHittable.h"
#include "persons/health/hits/IPersonHitEffectController.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// A person's side of a blow: health, impact effect, sounds, and the hit-react or die animation.
class HittableImpl : public virtual IHittableImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHittableImpl>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Health::IHealthProvider>, std::shared_ptr<IPersonHitEffectController>,
                           std::shared_ptr<Audio::IFightingSoundPresenter>>;

    HittableImpl(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                 std::shared_ptr<Health::IHealthProvider> healthProvider,
                 std::shared_ptr<IPersonHitEffectController> personHitEffectController,
                 std::shared_ptr<Audio::IFightingSoundPresenter> fightingSoundPresenter);

    // Everything but the wait for the animation happens before the first suspension, inside the caller's call; a
    // failure faults the task.
    Platform::Async::Task<> HitAsync(HitParameters hitParameters) override;

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Health::IHealthProvider> _healthProvider;
    std::shared_ptr<IPersonHitEffectController> _personHitEffectController;
    std::shared_ptr<Audio::IFightingSoundPresenter> _fightingSoundPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
