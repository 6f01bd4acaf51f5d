#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/scenes/GameplayGroups.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/installations/custom/EnemySpawnerGroupScope.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/installations/BalanceInstaller.h"
#include "persons/health/health/HealthDisplayController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/WidgetFixture.h"
#include "tests/integration/GameplaySceneComposition.h"

namespace Kavu::Testing::Integration {

// An episode with nothing on its path.
class EmptyEpisode : public Brask::Application::Episodes::Built::IBuiltEpisode {
public:
    // Returns a reference, so the empty list has to be a member that lives as long as the episode;
    // GetKeys returns by value and needs none.
    const std::vector<Brask::Application::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override {
        return _setups;
    }
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> _setups;
};

// An episode scene with nothing to play, under an application that gives the balances.
class BalancedApplicationStandIn : public SceneApplicationStandIn<> {
public:
    void Configure(Platform::DI::ContainerBuilder& builder) override {
        // The base registrations are kept and the balances added to the same builder; without them
        // SetUp could not resolve the balance setter.
        SceneApplicationStandIn::Configure(builder);
        Brask::Gameplay::Items::Persons::Balances::Installations::BalanceInstaller(
            Brask::Core::DI::Installers::KavuInstallerParameters(builder, Transform()))
            .Register();
    }
};

// One enemy spawned from the content's template through its own spawner, in an episode scene whose enemy group
// lists only that spawner, with the enemies' health bar a fight fills and the default health values.
class EnemyScopeFixture : public WidgetFixture {
protected:
    using SpawnerTemplate = Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate;
    using SpawnerKey = Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

    void SetUp() override {
        WidgetFixture::SetUp();
        Content::RegisterAll(Engine());
        // A copy, not a reference: TearDown assigns it back, so changes to the shared list during
        // a test do not reach the next one.
        keptGroups = Content::Scenes::GameplayGroupTemplates();
        application = scene->CreateChild("Application")
                          ->AddComponent<BalancedApplicationStandIn>([](BalancedApplicationStandIn& s) {
                              s.manager->builtEpisode = std::make_shared<EmptyEpisode>();
                          });
        namespace Balances = Brask::Gameplay::Items::Persons::Balances;
        // Done after the application exists, as the setter comes from its container, and before
        // the scene is composed, so the scene finds a balance already in place.
        application->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Balances::IHealthBalance>>()->Set(
            std::make_shared<Balances::HealthBalance>());
        // SpawnerOfTheEnemy is called here, while the template is built, and the lambda keeps its
        // result. The call reaches the derived fixture's override because SetUp runs after
        // construction is complete.
        const Content::Scenes::GameplayGroupTemplate enemies{
            Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey::Enemy, "EnemyGroup",
            [spawnerTemplate = SpawnerOfTheEnemy()](Platform::Engine::SceneObject& root) {
                // The bar is already under the group's root when the group scope is added to it.
                AddHealthBar(root);
                root.AddComponent<Brask::Gameplay::Spawning::Installations::Custom::EnemySpawnerGroupScope>()
                    ->_spawnerScopes = {spawnerTemplate};
            }};
        gameplay = ComposeGameplayScene(application, {enemies});
    }
    void TearDown() override {
        Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    // Called by SetUp after the content is registered, so an override can look its template up
    // there.
    virtual SpawnerTemplate SpawnerOfTheEnemy() const = 0;

    // The enemy and its item scope, spawned by the spawner of `key`.
    template <class TEnemy, class TScope, class TParameters>
    std::pair<std::shared_ptr<TEnemy>, std::shared_ptr<TScope>> SpawnEnemy(SpawnerKey key, TParameters parameters) {
        // Goes from the scene to the enemy group and from there to the spawner. The key should be
        // that of the spawner from SpawnerOfTheEnemy, the only one the group lists. The spawner is
        // also kept in a member for the test, replaced on each call.
        const auto groups =
            gameplay->Resolve<Brask::Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        spawner = groups->GetOrAdd(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey::Enemy)
                      ->GetSpawnerScopeProvider()
                      ->GetOrAdd(key);
        // The parameter type picks the factory. It is deduced from the argument, so callers name
        // only the enemy and scope types.
        const auto created = spawner->GetPathItemFactory<TParameters>()->CreateAsync(std::move(parameters));
        // Creation is asynchronous, so the engine has to run until it completes; the limit keeps a
        // spawn that never finishes from hanging the test.
        RunUntil([&] { return created.IsCompleted(); }, 1000);
        // The empty episode has no player for the scene's start to spawn; the enemy is spawned by the test.
        ExpectErrorLine(MissingPlayerLine);
        // The cast gives null when the spawned item is not a TEnemy, so a test should check the
        // pointer before using it.
        auto enemy = std::dynamic_pointer_cast<TEnemy>(Await(created));
        // The item scope is looked up by type beneath the spawner's scene object, not asked of the
        // enemy.
        auto scope = std::dynamic_pointer_cast<Platform::Engine::Component>(spawner)
                         ->SceneObject()
                         .template FindComponentUnder<TScope>(true);
        return {std::move(enemy), std::move(scope)};
    }

    // Beside the missing player's line.
    void ExpectNoOtherErrorLine() {
        // Passes when there are no lines at all; SpawnEnemy is what requires the missing player's
        // line to appear.
        for (const auto& line : ErrorLines()) {
            EXPECT_NE(line.find(MissingPlayerLine), std::string::npos) << line;
        }
    }

    std::vector<Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<BalancedApplicationStandIn> application;
    std::shared_ptr<Brask::Gameplay::Installations::GameplayScope> gameplay;
    // Null until SpawnEnemy is called.
    std::shared_ptr<Brask::Gameplay::Spawning::Installations::Scopes::SpawnerScope> spawner;

private:
    // Only a part of the line, matched by search, so text around it does not matter.
    static constexpr const char* MissingPlayerLine = "SpawnPlayerAsync failed";

    // The enemies' health bar, which a fight fills.
    static void AddHealthBar(Platform::Engine::SceneObject& root) {
        const auto bar = root.CreateChild("HealthBar");
        // The bar starts fully transparent, so a test can tell when something makes it visible.
        bar->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0f);
        const auto fill = bar->CreateChild("Fill");
        fill->AddComponent<Platform::UI::Image>();
        const auto slider = bar->AddComponent<Platform::UI::Slider>();
        // The slider shows its value by resizing this rectangle, so the fill object is created
        // first.
        slider->fillRect = fill;
        // The slider is captured by reference, which relies on AddComponent running the callback
        // before this method returns.
        bar->AddComponent<Brask::Gameplay::Items::Persons::Health::HealthDisplayController>(
            [&](auto& display) { display._healthSlider = slider; });
    }
};

}  // namespace Kavu::Testing::Integration
