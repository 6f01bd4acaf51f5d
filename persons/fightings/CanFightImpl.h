#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "gameplay/positioning/IHasDistanceAndDirection.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/fightings/ICanFight.h"
#include "persons/health/health/IHealthPresenter.h"
#include "persons/health/health/IHealthProvider.h"
#include "persons/path_items/IPerson.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// Steps a person into its fighting place: it shows the person's health bar, walks forward or backward until the
// place lies within half a unit, then takes the stance.
class CanFightImpl : public virtual ICanFightImpl, public virtual Platform::Engine::Managed {
public:
    // How far in front of a rival a person fights it.
    static constexpr float FightingGap = 4.0f;

    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Gaps::IGapAwaiter>, std::shared_ptr<Health::IHealthPresenter>,
                                      std::shared_ptr<Health::IHealthProvider>, Platform::DI::Func<PathItems::IPerson>>;
    using Interfaces = Platform::DI::List<ICanFightImpl>;

    CanFightImpl(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                 std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                 std::shared_ptr<Health::IHealthPresenter> healthPresenter,
                 std::shared_ptr<Health::IHealthProvider> healthProvider,
                 Platform::DI::Func<PathItems::IPerson> personFactory);

    Platform::Async::Task<> GoToFightingAsync(float distance) override;
    // The place FightingGap ahead of the rival in the rival's own direction.
    Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) override;
    // The stance where the person stands: no step and no health bar.
    Platform::Async::Task<> GoToFightingAsync() override;
    // Hides the health bar.
    Platform::Async::Task<> FinishFightingAsync() override;

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Health::IHealthPresenter> _healthPresenter;
    std::shared_ptr<Health::IHealthProvider> _healthProvider;
    Platform::DI::Func<PathItems::IPerson> _personFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
