/*
 * Drives a road sign: the start writes its vertical position once, and an interaction hides it and
 * then notifies the subscribers. Both methods do their work before returning, so their tasks are
 * already complete.
 */
#include "gameplay/items/road_signs/presenters/RoadSignPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters {

RoadSignPresenter::RoadSignPresenter(std::shared_ptr<Controllers::IRoadSignController> roadSignController,
                                     std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _roadSignController(std::move(roadSignController)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

Platform::Async::Task<> RoadSignPresenter::StartAsync(Platform::Async::CancellationToken cancellationToken) {
    // The start has no wait that could be cancelled; the cast marks the parameter as unused.
    static_cast<void>(cancellationToken);
    // The constant is an offset on the present height, not an absolute one: a sign at 2.5 is
    // written back as 2.5 + 0 = 2.5.
    _verticalPositionProvider->SetVerticalPosition(_verticalPositionProvider->VerticalPosition() +
                                                   InitialVerticalPosition);
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> RoadSignPresenter::InteractAsync() {
    _roadSignController->HideRoadSign();
    _roadSignHidden.Raise();
    return Platform::Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters
