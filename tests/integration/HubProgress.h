#pragma once

#include <fmt/format.h>

#include <string>

namespace Kavu::Testing {

// A saved progress after the tutorial, arriving in the hub by a normal teleport, with full volumes.
inline std::string HubProgress(int score, int health = 100, int healthLevel = 0) {
    return fmt::format(
        R"({{"AudioSettingsProgress":{{"MusicVolume":100,"SoundVolume":100}},"KeysProgress":{{"SavedKeys":0}},)"
        R"("PlaythroughProgress":{{"Playthrough":10,"TeleportKind":1}},"UpgradeProgress":{{"Health":{{)"
        R"("Value":{0},"Level":{1}}},"DamagePerHit":{{"Value":40,"Level":0}},"Reaction":{{"Value":0,"Level":0}}}},)"
        R"("ScoreProgress":{{"Score":{2}}}}})",
        health, healthLevel, score);
}

}  // namespace Kavu::Testing
