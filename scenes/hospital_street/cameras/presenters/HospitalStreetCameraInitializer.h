#pragma once

#include <memory>
#include <utility>

#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"

namespace Kavu::Brask::HospitalStreet::Cameras::Presenters {

// The street opens under the opaque cover with no preset live: the girl's scene sets the first view and lifts the
// cover, so the episode's start changes nothing here. It holds the cover and the street's cameras all the same,
// as the episode scenes' initializer does.
class HospitalStreetCameraInitializer : public virtual Gameplay::Cameras::ICameraInitializer,
                                        public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
                                      std::shared_ptr<IHospitalStreetCameraPresenter>>;
    using Interfaces = Platform::DI::List<Gameplay::Cameras::ICameraInitializer>;

    HospitalStreetCameraInitializer(
        std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
        std::shared_ptr<IHospitalStreetCameraPresenter> hospitalStreetCameraPresenter)
        : _fadingScreenController(std::move(fadingScreenController)),
          _hospitalStreetCameraPresenter(std::move(hospitalStreetCameraPresenter)) {}

    Platform::Async::Task<> InitializeAsync() override { return Platform::Async::CompletedTask(); }

private:
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<IHospitalStreetCameraPresenter> _hospitalStreetCameraPresenter;
};

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Presenters
