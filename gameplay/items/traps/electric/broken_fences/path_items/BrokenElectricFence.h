/*
 * A path item of kind BrokenElectricFence that takes its path behaviour from InteractableTrap,
 * reads its score from a shared award and exposes the controller that plays the electric shock.
 * The fence does not start the shock itself: a caller fetches the controller and runs it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/scores/IAward.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/traps/InteractableTrap.h"
#include "gameplay/items/traps/electric/IElectricFence.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "platform/async/Task.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::PathItems {

class BrokenElectricFence : public InteractableTrap, public virtual Electric::IElectricFence {
public:
    BrokenElectricFence(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                        std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                        std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
                            electricShockEffectController)
        : InteractableTrap(Items::ItemKind::BrokenElectricFence, parameters, pathItemImplFactory),
          _awardImpl(std::move(awardImpl)),
          _electricShockEffectController(std::move(electricShockEffectController)) {}

    std::int32_t Score() const override { return _awardImpl->Score(); }
    // Returns a share in the controller, so a caller can keep it through a running shock even if
    // the fence goes away.
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
    ElectricShockEffectController() const override {
        return _electricShockEffectController;
    }
    // The broken fence has no camera of its own: throws NotImplementedError at the call.
    Platform::Async::Task<> SetCameraAsync(Gameplay::Cameras::CameraKind) override {
        // IElectricFence includes ITrapCameraPresenter, so code that holds some IElectricFence can
        // make this call and must know which fence it has. This is no coroutine, so the error does
        // not wait inside a task for an await.
        throw Platform::Engine::NotImplementedError();
    }

private:
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    // The factory gives the same controller to each fence it makes, so a shock started through one
    // of them is running for the others too.
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
        _electricShockEffectController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::PathItems
