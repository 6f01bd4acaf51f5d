/*
 * Stores a new mode, then tells subscribers, then writes the log; a request for the current mode
 * stops before all three.
 */
#include "gameplay/scene/GameplayModeProvider.h"

#include <fmt/format.h>

#include "core/utils/logs/KavuLogger.h"
#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay {

void GameplayModeProvider::SetMode(Gameplay::GameplayMode mode) {
    if (mode == _gameplayMode) {
        return;
    }
    _gameplayMode = mode;
    _modeChanged.Raise(mode);
    // Logs the argument rather than the field, so the line names this call's change even if a
    // handler has switched the mode again.
    Core::Utils::Logs::KavuLogger::Log("GameplayModeProvider",
                                       fmt::format("ModeChanged to: {}", Platform::Text::EnumName(mode)));
}

}  // namespace Kavu::Brask::Gameplay
