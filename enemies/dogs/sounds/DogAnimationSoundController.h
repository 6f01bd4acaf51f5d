#pragma once

#include "enemies/dogs/sounds/IDogAnimationSoundController.h"
#include "persons/AnimationSoundController.h"
#include "platform/di/List.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds {

// The dog's sound component. The run loop goes on unrestarted while it plays; the whine, bark and growl are played
// by the clips' events of those names; disabled, nothing plays.
class DogAnimationSoundController : public AnimationSoundController, public virtual IDogAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IDogAnimationSoundController>;

    // Set by content.
    Clip _runSound;
    Clip _barkSound;
    Clip _growlSound;
    Clip _whineSound;

    void Run() override { ContinueOrStopAndPlay(_runSound, true); }
    void Whine() { StopAndPlay(_whineSound, false); }
    void Bark() { StopAndPlay(_barkSound, false); }
    void Growl() { StopAndPlay(_growlSound, false); }

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds
