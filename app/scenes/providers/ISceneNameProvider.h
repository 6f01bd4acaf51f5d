/*
 * Answers with the name of the scene to load for each kind of place, so that the scene loader need
 * not hold any scene names itself.
 */
#pragma once

#include <string>

namespace Kavu::Brask::Scenes::Providers {

struct ISceneNameProvider {
    virtual ~ISceneNameProvider() = default;

    virtual std::string GetGameplaySceneName() const = 0;
    virtual std::string GetHorrorGameplaySceneName() const = 0;
    virtual std::string GetIndustrialGameplaySceneName() const = 0;
    virtual std::string GetCutsceneSceneName() const = 0;
    virtual std::string GetSafeSpaceSceneName() const = 0;
    virtual std::string GetHospitalStreetSceneName() const = 0;
};

}  // namespace Kavu::Brask::Scenes::Providers
