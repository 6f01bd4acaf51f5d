/*
 * Builds a small scene by hand and checks what an enemies group scope resolves. A gameplay scope
 * provides the mode provider, and a child object of the group carries the health bar with its
 * slider. The group scope is added last with the gameplay scope as its parent, so its container
 * can reach both the parent's registrations and the bar beneath its own object. The test then
 * resolves the presenter and the display controller through the group scope.
 */
#include "gameplay/spawning/installations/custom/EnemySpawnerGroupScope.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "persons/health/health/HealthDisplayController.h"
#include "persons/health/health/IHealthPresenter.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Health = Kavu::Brask::Gameplay::Items::Persons::Health;
using Kavu::Brask::Gameplay::Spawning::Installations::Custom::EnemySpawnerGroupScope;

class ModeInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Kavu::Brask::Gameplay::GameplayModeProvider>();
    }
};

// The gameplay scope's share: the mode the bar listens to.
struct SceneScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<ModeInstaller>();
    }
};

class EnemySpawnerGroupScopeTest : public Kavu::Testing::EngineFixture {};

TEST_F(EnemySpawnerGroupScopeTest, TheEnemiesGroupHasABarOfItsOwn) {
    const auto scene = Engine().CreateScene("Level");
    const auto gameplay = scene->CreateChild("Gameplay")->AddComponent<SceneScope>();
    const auto group = scene->CreateChild("Enemies");
    const auto bar = group->CreateChild("EnemyHealthBar");
    bar->AddComponent<Kavu::Platform::UI::UiGroup>();
    const auto slider = bar->CreateChild("Slider")->AddComponent<Kavu::Platform::UI::Slider>();
    // The slider is assigned in the configuring callback, so the controller gets it as part of
    // being added instead of in a later step.
    const auto display = bar->AddComponent<Health::HealthDisplayController>(
        [&](Health::HealthDisplayController& c) { c._healthSlider = slider; });
    const auto scope =
        group->AddComponent<EnemySpawnerGroupScope>([&](EnemySpawnerGroupScope& s) { s.parent = gameplay; });
    EXPECT_NE(scope->Resolve<Health::IHealthPresenter>(), nullptr);
    // Comparing identity, not mere presence, shows that the scope picked up the component already
    // on the bar instead of making another.
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(scope->Resolve<Health::IHealthDisplayController>(), display));
}

}  // namespace
