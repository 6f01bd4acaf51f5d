#pragma once

#include "core/di/KavuComponent.h"
#include "persons/player/sounds/IPlayerAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds {

// The hospital street's player runs silently: the cues and the stop do nothing, the flag is only kept.
class EmptyPlayerRunAnimationSoundController : public Core::DI::Components::KavuComponent,
                                               public virtual IPlayerAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IPlayerAnimationSoundController>;

    void Run() override {}
    void FastRun() override {}
    void Stop() override {}
    // The component's own flag, off at first; the engine's switch of the component is another thing.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

private:
    bool _enabled = false;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds
