#pragma once

#include "persons/AnimationSoundController.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Sounds {

// Her cry for help and her fall are her clips' own cues; each cuts off what plays, and nothing plays while she is
// disabled.
class GirlAnimationSoundController final : public Gameplay::Items::Persons::AnimationSoundController {
public:
    // Set by content.
    Clip _helpSound;
    Clip _fallSound;

    void Help() { StopAndPlay(_helpSound, false); }
    void Fall() { StopAndPlay(_fallSound, false); }

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Sounds
