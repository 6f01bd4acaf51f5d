#pragma once

#include "enemies/sounds/EnemyAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Sounds {

// The boss runs silently; its steps and its landing are its clips' own cues, each cutting off what plays.
class ScorpionAnimationSoundController final : public Enemies::Sounds::EnemyAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<Enemies::Sounds::IEnemyAnimationSoundController>;

    // Set by content.
    Clip _stepSound;
    Clip _landSound;

    void Run() override {}
    void Step() { StopAndPlay(_stepSound, false); }
    void Land() { StopAndPlay(_landSound, false); }

    // The base's cues and the boss's own.
    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Sounds
