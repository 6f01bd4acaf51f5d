#pragma once

#include <optional>
#include <vector>

#include "animation/handlers/FallAnimatorStateHandler.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/IApplyRootMotionDuringStateAddon.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "animation/handlers/addons/IEnableDistanceDetectorOnStateStartAddon.h"
#include "animation/handlers/addons/IPlaySoundOnStateStartAddon.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "gameplay/scene/audio/ScorpionSoundKind.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::StateHandlers {

using ScorpionState = Generated::Enums::Animators::States::ScorpionBossAnimatorState;
using ScorpionRootMotionHandler = Core::Animations::Handlers::RootMotionAnimatorStateHandler<ScorpionState>;

// The fall from the roof after the jump.
class FallScorpionBossAnimatorStateHandler final
    : public Core::Animations::Handlers::FallAnimatorStateHandler<ScorpionState> {
public:
    using FallAnimatorStateHandler::FallAnimatorStateHandler;

    std::vector<ScorpionState> Keys() const override;
};

class InitialSetScorpionBossAnimatorStateHandler final
    : public ScorpionRootMotionHandler,
      public virtual Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<Core::Animations::Handlers::IAnimatorStateHandler<ScorpionState>,
                                          Core::Animations::Handlers::Addons::IApplyRootMotionDuringStateAddon,
                                          Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon,
                                          Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon>;

    std::vector<ScorpionState> Keys() const override;
    bool EnableDistanceDetectorsOnStateStart() const override { return true; }
};

// The run at the player in a fight.
class RunScorpionBossAnimatorStateHandler final : public ScorpionRootMotionHandler {
public:
    // Path units per second.
    static constexpr float RunVelocity = 4.0f;

    std::vector<ScorpionState> Keys() const override;
    std::optional<float> VelocityOnStart() const override { return RunVelocity; }
};

// The chase behind the player and the step forward in a fight.
class WalkScorpionBossAnimatorStateHandler final : public ScorpionRootMotionHandler {
public:
    // Path units per second.
    static constexpr float WalkVelocity = 2.0f;

    std::vector<ScorpionState> Keys() const override;
    std::optional<float> VelocityOnStart() const override { return WalkVelocity; }
};

// The rage cry at the start of every rage state. No installer registers this handler, so as the boss is composed
// its rage states start silently; the scope's sound add-on executor would play it once it is registered.
class RageScorpionBossAnimatorStateHandler final
    : public ScorpionRootMotionHandler,
      public virtual Core::Animations::Handlers::Addons::IPlaySoundOnStateStartAddon<Audio::ScorpionSoundKind> {
public:
    using Interfaces =
        Platform::DI::List<Core::Animations::Handlers::IAnimatorStateHandler<ScorpionState>,
                           Core::Animations::Handlers::Addons::IApplyRootMotionDuringStateAddon,
                           Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon,
                           Core::Animations::Handlers::Addons::IPlaySoundOnStateStartAddon<Audio::ScorpionSoundKind>>;

    std::vector<ScorpionState> Keys() const override;
    Audio::ScorpionSoundKind SoundKind() const override { return Audio::ScorpionSoundKind::Rage; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::StateHandlers
