/*
 * Brings a person into a fighting stance, walking to its place first when a distance or a rival is
 * given. The rival overload reduces to the distance one, which sets the health provider, measures
 * the gap, walks if needed and then starts the fight animation. Finishing clears the health
 * provider again.
 */
#include "persons/fightings/CanFightImpl.h"

#include <utility>

#include "gameplay/positioning/HasDistance.h"
#include "gameplay/positioning/gaps/GapInterval.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

namespace Async = Platform::Async;

namespace {

// The person stands in its place when the gap to it lies in (-0.5, 0.5].
constexpr float PlaceWindowMin = -0.5f;
constexpr float PlaceWindowMax = 0.5f;

}  // namespace

CanFightImpl::CanFightImpl(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                           std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                           std::shared_ptr<Health::IHealthPresenter> healthPresenter,
                           std::shared_ptr<Health::IHealthProvider> healthProvider,
                           Platform::DI::Func<PathItems::IPerson> personFactory)
    : _animationPresenter(std::move(animationPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _healthPresenter(std::move(healthPresenter)),
      _healthProvider(std::move(healthProvider)),
      _personFactory(std::move(personFactory)) {}

Async::Task<> CanFightImpl::GoToFightingAsync(float distance) {
    _healthPresenter->SetProvider(_healthProvider);
    const std::shared_ptr<const IHasDistance> target = std::make_shared<HasDistance>(distance);
    const float gap = _personFactory()->GetGapTo(*target);
    const std::shared_ptr<const Gaps::IGapInterval> window =
        std::make_shared<Gaps::GapInterval>(PlaceWindowMin, PlaceWindowMax);
    // A gap of 0.3 is inside the window, so the walk is skipped; 2.0 walks forward and -2.0
    // backward.
    if (!window->IsMatch(gap)) {
        // The walk moves the person along the path until the gap awaiter sees it in its place.
        if (gap > 0.0f) {
            _animationPresenter->Forward();
        } else {
            _animationPresenter->Backward();
        }
        co_await _gapAwaiter->AwaitGapAsync(window, target);
    }
    // Waits for the fight animation to start, not to end.
    co_await _animationPresenter->Fight()->Started();
}

// The rival's distance is read once, before the walk, so the target does not follow a rival who
// moves meanwhile.
Async::Task<> CanFightImpl::GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) {
    return GoToFightingAsync(rival->GetDistanceAtGap(FightingGap, false));
}

// Takes the stance on the spot, leaving the health presenter's provider as it is.
Async::Task<> CanFightImpl::GoToFightingAsync() {
    return _animationPresenter->Fight()->Started();
}

// The work is done before the call returns, so the task handed back is already complete. No
// animation is changed here.
Async::Task<> CanFightImpl::FinishFightingAsync() {
    _healthPresenter->SetProvider(nullptr);
    return Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
