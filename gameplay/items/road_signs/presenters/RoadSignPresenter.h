/*
 * Declares the presenter that links an interaction with the road sign to its scene object and to
 * those who listen for its hiding. The container builds it from the Inject list and offers it
 * under two interfaces, one for the asynchronous start and one for the interaction and its event.
 */
#pragma once

#include <memory>

#include "gameplay/items/road_signs/controllers/IRoadSignController.h"
#include "gameplay/items/road_signs/presenters/IRoadSignPresenter.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/async/Cancellation.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters {

class RoadSignPresenter : public virtual Platform::DI::IAsyncStartEntry,
                          public virtual IRoadSignPresenter,
                          public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IRoadSignController>,
                                      std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, IRoadSignPresenter>;

    // Added to the height found at start, so a value of 0.5 would raise a sign from 1.0 to 1.5.
    static constexpr float InitialVerticalPosition = 0.0f;

    // Neither pointer is checked before use, so both must be non-null.
    RoadSignPresenter(std::shared_ptr<Controllers::IRoadSignController> roadSignController,
                      std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Lifts the sign by its initial height, which is none: it stays where its scope put it.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken cancellationToken) override;
    // Hands out a view on the event and not the event itself, which leaves raising it to this
    // class.
    Platform::Engine::EventView<> RoadSignHidden() override { return Platform::Engine::EventView(_roadSignHidden); }
    // Hides the sign first, so that the event's handlers find it gone.
    Platform::Async::Task<> InteractAsync() override;

private:
    std::shared_ptr<Controllers::IRoadSignController> _roadSignController;
    // Used only in StartAsync; interactions do not touch the position.
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    // Raised only by InteractAsync, and carries no arguments.
    Platform::Engine::Event<> _roadSignHidden;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters
