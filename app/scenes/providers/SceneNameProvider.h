/*
 * Answers each scene name query from a compile-time constant, so the object holds no state of its
 * own and the answers do not change. SceneLoader uses the returned string both to load a scene and
 * to find it afterwards, so a changed constant affects both steps.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/scenes/providers/ISceneNameProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Scenes::Providers {

class SceneNameProvider : public virtual ISceneNameProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISceneNameProvider>;

    static constexpr std::string_view GameplaySceneName = "GameplayScene";
    static constexpr std::string_view HorrorGameplaySceneName = "HorrorGameplayScene";
    static constexpr std::string_view IndustrialGameplaySceneName = "IndustrialGameplayScene";
    // Here the value does not follow the constant's name: a request for the cutscene loads
    // HospitalWardScene.
    static constexpr std::string_view CutsceneSceneName = "HospitalWardScene";
    static constexpr std::string_view SafeSpaceSceneName = "SafeSpaceScene";
    static constexpr std::string_view HospitalStreetSceneName = "HospitalStreetScene";

    // The explicit conversion is needed because a string_view does not turn into a std::string
    // implicitly.
    std::string GetGameplaySceneName() const override { return std::string(GameplaySceneName); }
    std::string GetHorrorGameplaySceneName() const override { return std::string(HorrorGameplaySceneName); }
    std::string GetIndustrialGameplaySceneName() const override { return std::string(IndustrialGameplaySceneName); }
    std::string GetCutsceneSceneName() const override { return std::string(CutsceneSceneName); }
    std::string GetSafeSpaceSceneName() const override { return std::string(SafeSpaceSceneName); }
    std::string GetHospitalStreetSceneName() const override { return std::string(HospitalStreetSceneName); }
};

}  // namespace Kavu::Brask::Scenes::Providers
