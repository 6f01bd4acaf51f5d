/*
 * Builds the fence trap by adding three injected parts to InteractableTrap: an award for the
 * score, a presenter for the camera and a controller for the shock effect. The fence keeps no
 * state of its own beyond these shared pointers. Score and camera requests are forwarded to their
 * part, while the shock controller is handed out for the caller to use directly.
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
#include "gameplay/items/traps/electric/IElectricFence.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::PathItems {

class ElectricFence : public InteractableTrap, public virtual Electric::IElectricFence {
public:
    // The item factory is only passed on to the base constructor by reference, and this class does
    // not store it. The award and the camera presenter are dereferenced later without a test, so
    // both must be non-null.
    ElectricFence(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                  std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                  std::shared_ptr<Cameras::ITrapCameraPresenterImpl> trapCameraPresenterImpl,
                  std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
                      electricShockEffectController)
        : InteractableTrap(Items::ItemKind::ElectricFence, parameters, pathItemImplFactory),
          _awardImpl(std::move(awardImpl)),
          _trapCameraPresenterImpl(std::move(trapCameraPresenterImpl)),
          _electricShockEffectController(std::move(electricShockEffectController)) {}

    std::int32_t Score() const override { return _awardImpl->Score(); }
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
    ElectricShockEffectController() const override {
        return _electricShockEffectController;
    }
    // Whatever is asked, the fence's own preset.
    Platform::Async::Task<> SetCameraAsync(Gameplay::Cameras::CameraKind) override {
        // The presenter's task is returned without being awaited here, so the caller decides
        // whether to wait for it.
        return _trapCameraPresenterImpl->SetCameraAsync(Gameplay::Cameras::CameraKind::ElectricFenceTrap);
    }

private:
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    std::shared_ptr<Cameras::ITrapCameraPresenterImpl> _trapCameraPresenterImpl;
    // Ownership is shared, so a caller that keeps the pointer from ElectricShockEffectController()
    // can go on using it after the fence is gone.
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
        _electricShockEffectController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::PathItems
