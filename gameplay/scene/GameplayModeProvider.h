/*
 * Holds the scene's mode behind two public setters. Both lead to the private SetMode, which keeps
 * comparing, storing and announcing in one place and leaves None out of callers' reach.
 */
#pragma once

#include "gameplay/scene/IGameplayModeProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class GameplayModeProvider : public virtual IGameplayModeProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IGameplayModeProvider>;

    Gameplay::GameplayMode GameplayMode() const override { return _gameplayMode; }
    Platform::Engine::EventView<Gameplay::GameplayMode> ModeChanged() override {
        return Platform::Engine::EventView(_modeChanged);
    }
    void SetFightingMode() override { SetMode(GameplayMode::Fighting); }
    void SetRunnerMode() override { SetMode(GameplayMode::Runner); }

private:
    void SetMode(Gameplay::GameplayMode mode);

    // The initial Runner is not announced, so subscribers read it from GameplayMode(), and
    // SetRunnerMode on a new provider raises nothing.
    Gameplay::GameplayMode _gameplayMode = GameplayMode::Runner;
    Platform::Engine::Event<Gameplay::GameplayMode> _modeChanged;
};

}  // namespace Kavu::Brask::Gameplay
