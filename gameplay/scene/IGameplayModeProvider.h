#pragma once

#include "gameplay/scene/GameplayMode.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// Whether the player runs past items or fights one enemy; one per gameplay scene.
struct IGameplayModeProvider {
    virtual ~IGameplayModeProvider() = default;

    virtual Gameplay::GameplayMode GameplayMode() const = 0;
    // Raised only on a real change, after the new mode is stored, so handlers read it.
    virtual Platform::Engine::EventView<Gameplay::GameplayMode> ModeChanged() = 0;
    virtual void SetFightingMode() = 0;
    virtual void SetRunnerMode() = 0;
};

}  // namespace Kavu::Brask::Gameplay
