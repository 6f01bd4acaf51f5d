#pragma once

#include <vector>

#include "persons/AnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds {

// The player's sound cues, called by the animation events of its clips; each cuts off what the source plays.
class PlayerAnimationSoundController : public AnimationSoundController {
public:
    // Set by content.
    Clip _stepSound;
    Clip _slideSound;
    Clip _laughSound;
    Clip _standUpSound;
    Clip _fallScreamSound;
    Clip _hardLandSound;
    Clip _runLookBackSound;
    Clip _bloodyHitSound;
    Clip _dropStonesSound;
    Clip _breakLegPainSound;
    Clip _breakLegSound;
    std::vector<Clip> _comeOnSounds;

    void Step() { StopAndPlay(_stepSound, false); }
    void Slide() { StopAndPlay(_slideSound, false); }
    void Laugh() { StopAndPlay(_laughSound, false); }
    void StandUp() { StopAndPlay(_standUpSound, false); }
    void FallScream() { StopAndPlay(_fallScreamSound, false); }
    void HardLand() { StopAndPlay(_hardLandSound, false); }
    // A loop that goes on through repeated events.
    void RunLookBack() { ContinueOrStopAndPlay(_runLookBackSound, true); }
    void BloodyHit() { StopAndPlay(_bloodyHitSound, false); }
    void DropStones() { StopAndPlay(_dropStonesSound, false); }
    void Pain() { StopAndPlay(_breakLegPainSound, false); }
    // Returns at once; the pain follows when the break ends or another cue takes the source, and cuts that cue off.
    void BreakLeg();
    // One of the clips, each with equal chance.
    void ComeOn();

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;

private:
    Platform::Async::Task<> BreakLegAsync();
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds
