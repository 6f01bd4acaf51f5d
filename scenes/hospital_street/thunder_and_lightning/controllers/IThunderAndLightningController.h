#pragma once

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers {

// The street's sky: one call is one intense strike, its flash and its thunder together.
struct IThunderAndLightningController {
    virtual ~IThunderAndLightningController() = default;

    virtual void StartThunder() = 0;
};

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers
