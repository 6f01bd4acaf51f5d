/*
 * A path item of kind Chasm that leaves its path behaviour to InteractableTrap and forwards two
 * things to shared helpers: its score and its camera. Both helpers come in through the constructor
 * and are held for the item's life, so the class keeps no score or camera state of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/scores/IAward.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/traps/InteractableTrap.h"
#include "gameplay/items/traps/cameras/ITrapCameraPresenter.h"
#include "gameplay/items/traps/chasms/path_items/IChasm.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems {

class Chasm : public InteractableTrap, public virtual IChasm {
public:
    Chasm(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
          std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
          std::shared_ptr<Cameras::ITrapCameraPresenterImpl> trapCameraPresenter)
        : InteractableTrap(Items::ItemKind::Chasm, parameters, pathItemImplFactory),
          _awardImpl(std::move(awardImpl)),
          _trapCameraPresenter(std::move(trapCameraPresenter)) {}

    // Read from the award at the time of the call, with no copy kept here; the award must not be
    // null.
    std::int32_t Score() const override { return _awardImpl->Score(); }
    // The chasm's reaction asks for the chasm trap preset.
    Platform::Async::Task<> SetCameraAsync(Gameplay::Cameras::CameraKind cameraKind) override {
        // Hands back the presenter's own task without waiting, so the caller has to await it to
        // know the presenter is done.
        return _trapCameraPresenter->SetCameraAsync(cameraKind);
    }

private:
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    std::shared_ptr<Cameras::ITrapCameraPresenterImpl> _trapCameraPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems
