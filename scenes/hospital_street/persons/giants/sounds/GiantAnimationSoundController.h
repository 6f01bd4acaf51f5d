#pragma once

#include "enemies/sounds/EnemyAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Sounds {

// The giant's steps, fall, laugh and taunt are its clips' own cues, each cutting off what plays; its run, rage and
// disappointment are every enemy's.
class GiantAnimationSoundController final : public Gameplay::Items::Persons::Enemies::Sounds::EnemyAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>;

    // Set by content.
    Clip _fallSound;
    Clip _stepSound;
    Clip _laughSound;
    Clip _tauntSound;

    void Step() { StopAndPlay(_stepSound, false); }
    void Fall() { StopAndPlay(_fallSound, false); }
    void Laugh() { StopAndPlay(_laughSound, false); }
    void Taunt() { StopAndPlay(_tauntSound, false); }

    // The base's cues and the giant's own.
    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Sounds
