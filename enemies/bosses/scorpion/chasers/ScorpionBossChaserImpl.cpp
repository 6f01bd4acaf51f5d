#include "enemies/bosses/scorpion/chasers/ScorpionBossChaserImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers {

namespace Async = Platform::Async;

ScorpionBossChaserImpl::ScorpionBossChaserImpl(
    std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl,
    std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> chaserPositioner,
    std::shared_ptr<Handling::IHandlerProcessor> handlerProcessor,
    std::shared_ptr<Providers::IItemProvider> itemProvider, std::shared_ptr<IPersonPresenter> personPresenter,
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter)
    : DeniableDestroyChaser(std::move(canBeDestroyedImpl)),
      _chaserPositioner(std::move(chaserPositioner)),
      _handlerProcessor(std::move(handlerProcessor)),
      _itemProvider(std::move(itemProvider)),
      _personPresenter(std::move(personPresenter)),
      _scorpionBossPresenter(std::move(scorpionBossPresenter)) {}

Async::Task<> ScorpionBossChaserImpl::ChaseBehindAsync() {
    auto placed = PlaceAsync(true);
    co_await placed;
    if (_scorpionBossPresenter->IsElectric()) {
        _scorpionBossPresenter->ShowElectricSurface(true);
    }
}

Async::Task<> ScorpionBossChaserImpl::FightAsync() {
    return PlaceAsync(false);
}

Async::Task<> ScorpionBossChaserImpl::InteractWithHydrantAsync() {
    _itemProvider->ReorderItems();
    auto passed = _handlerProcessor->AwaitNextItemPassedAsync();
    co_await passed;
}

Async::Task<> ScorpionBossChaserImpl::PlaceAsync(bool behind) {
    auto played = _personPresenter->PlayAsync();
    co_await played;
    auto placed = _chaserPositioner->PositionAsync(State::RivalSetRun, GapToPlayer, behind);
    co_await placed;
    // The boss has jumped along the path past other items; until the registry re-sorts, the player's loop looks
    // for it where it stood and passes it by (the spawner's own re-sort may already have run for this step).
    _itemProvider->ReorderItems();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers
