#pragma once

#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "persons/AnimationSoundController.h"
#include "platform/di/List.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds {

// The base of every enemy's sound component. The run loop goes on unrestarted while it plays; the rage is the
// clips' own cue, played by their "Rage" event; disabled, nothing plays.
class EnemyAnimationSoundController : public AnimationSoundController, public virtual IEnemyAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IEnemyAnimationSoundController>;

    // Set by content.
    Clip _runSound;
    Clip _rageSound;
    Clip _disappointmentSound;

    // A character may give its run a sound of its own.
    void Run() override { ContinueOrStopAndPlay(_runSound, true); }
    void Disappointment() final { StopAndPlay(_disappointmentSound, false); }
    void Rage() { ContinueOrStopAndPlay(_rageSound, false); }

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds
