#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "content/Content.h"
#include "content/persons/EnemyTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/HospitalStreetScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/scene/ui/the_end/ITheEndPresenter.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "platform/animation/Animator.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/player/installations/HospitalStreetPlayerScope.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraInitializer.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/installations/HospitalStreetScope.h"
#include "scenes/hospital_street/persons/girls/installations/GirlScopes.h"
#include "scenes/hospital_street/persons/girls/path_items/Girl.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/integration/PlayerApplicationStandIn.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Street = Kavu::Brask::HospitalStreet;
using App::Episodes::Configs::Base::EpisodeKind;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// What the application gives a scene with the real player, and the health table the girl reads.
class StreetApplicationStandIn : public Kavu::Testing::Integration::PlayerApplicationStandIn {
public:
    std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance> healthBalance =
        std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::HealthBalance>();

    void Configure(Kavu::Platform::DI::ContainerBuilder& builder) override {
        PlayerApplicationStandIn::Configure(builder);
        Reader<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance>(builder, healthBalance);
    }
};

// Whether content has an item for the key in its enemies' group yet.
bool ContentHasEnemy(SpawnerKey key) {
    const auto spawners = Kavu::Content::Persons::EnemySpawners();
    return std::any_of(spawners.begin(), spawners.end(), [key](const auto& spawner) { return spawner.Key() == key; });
}

const Eng::SceneObject* FindUnder(const Eng::SceneObject& parent, const std::string& prefix) {
    for (const auto& child : parent.Children()) {
        if (child->Name().rfind(prefix, 0) == 0) {
            return child.get();
        }
        if (const auto found = FindUnder(*child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

// The episode's path with one key's entries left out.
class PathWithout : public App::Episodes::Built::IBuiltEpisode {
public:
    PathWithout(const App::Episodes::Built::IBuiltEpisode& path, SpawnerKey leftOut) {
        for (const auto& entry : path.GetItemSetups()) {
            if (entry.ItemSetup()->Key().Key() != leftOut) {
                _setups.push_back(entry);
            }
        }
    }
    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

// The content's street under an application that plays the Giant episode's path.
class HospitalStreetSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        const auto config = configs.Create(EpisodeKind::Giant);
        giantPath = config->Build(balances.Create(EpisodeKind::Giant),
                                  std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(0));
    }
    void ComposeStreet(std::shared_ptr<App::Episodes::Built::IBuiltEpisode> path) {
        application = scene->CreateChild("Application")->AddComponent<StreetApplicationStandIn>(
            [&](StreetApplicationStandIn& s) { s.manager->builtEpisode = std::move(path); });
        // Loaded by its name, as the episode's loader asks for it, under the application.
        const Kavu::Platform::DI::ParentOverride parent(application);
        const std::string name(Kavu::Content::Scenes::HospitalStreetSceneName);
        const auto loaded = Kavu::Platform::Scenes::SceneLoading::LoadAdditiveAsync(name);
        Await(loaded, 1000);
        street = Kavu::Platform::Scenes::SceneLoading::Find(name)
                     ->FirstRoot()
                     ->FindComponent<Street::Installations::HospitalStreetScope>();
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> giantPath;
    std::shared_ptr<StreetApplicationStandIn> application;
    std::shared_ptr<Street::Installations::HospitalStreetScope> street;
};

TEST_F(HospitalStreetSceneTest, TheGiantsPathComposesThroughTheSpawnerAndTheStreetsContent) {
    ComposeStreet(giantPath);
    ASSERT_TRUE(street && street->Container());
    EXPECT_NE(std::dynamic_pointer_cast<Street::Cameras::Presenters::HospitalStreetCameraInitializer>(
                  street->Resolve<Kavu::Brask::Gameplay::Cameras::ICameraInitializer>()),
              nullptr);
    EXPECT_NE(street->Resolve<Street::Cameras::Presenters::IHospitalStreetCameraPresenter>(), nullptr);
    EXPECT_NE(street->Resolve<Kavu::Brask::Gameplay::UI::TheEnd::ITheEndPresenter>(), nullptr);
    RunFor(3000);
    // The street's player, from the street's own group, first on the path.
    const auto player = FindUnder(street->SceneObject(), "Player[");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->FindComponent<Kavu::Brask::Gameplay::Items::Persons::Players::Installations::
                                        HospitalStreetPlayerScope>(),
              nullptr);
    if (!ContentHasEnemy(SpawnerKey::GiantBoss)) {
        // Until content has the giant's template, the first pass ends at the giant, second on the path, with this
        // one error; every other key of the path has its template.
        ExpectErrorLine("Template not found for key\nKey: GiantBoss");
        return;
    }
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Analytics", "LogEpisodeStart"));
    EXPECT_NE(FindUnder(street->SceneObject(), "Girl["), nullptr);
}

TEST_F(HospitalStreetSceneTest, TheStreetsStartLeavesTheCoverOpaqueAndTheGirlStillUntilTheGiantComes) {
    ComposeStreet(std::make_shared<PathWithout>(*giantPath, SpawnerKey::GiantBoss));
    RunFor(3000);
    // The start went through without lifting the cover or setting a camera.
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Analytics", "LogEpisodeStart"));
    const auto cover = FindUnder(street->SceneObject(), "FadingScreen");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->FindComponent<Kavu::Platform::UI::UiGroup>()->Alpha(), 1.0f);
    ExpectNotLogged({"tween", cover->Path(), "FadeTo", {}});
    ExpectNotLogged({"camera", "", "SetPriority", {{"priority", "2"}}});

    // The girl, made by her spawner in the key elements' group and published as her scope's item.
    const auto girl = FindUnder(street->SceneObject(), "Girl[");
    ASSERT_NE(girl, nullptr);
    EXPECT_NE(girl->Path().find("/KeyElementGroup/GirlSpawner/"), std::string::npos) << girl->Path();
    const auto girlScope = girl->FindComponent<Street::Persons::Girls::Installations::GirlScope>();
    ASSERT_TRUE(girlScope && girlScope->Container());
    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>> item;
    ASSERT_TRUE(girlScope
                    ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<
                        Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>>>()
                    ->TryGet(item));
    const auto asGirl = std::dynamic_pointer_cast<Street::Persons::Girls::PathItems::Girl>(item);
    ASSERT_NE(asGirl, nullptr);
    EXPECT_EQ(asGirl->ItemKind(), Kavu::Brask::Gameplay::Items::ItemKind::Girl);
    // Her animator waits for the giant's scene to enable it.
    EXPECT_FALSE(girl->FindComponent<Kavu::Platform::Animation::Animator>()->Enabled());
    // Her loop ran from her placement and, with no giant on this path, found nothing it can reach.
    ExpectErrorLine("No path item found");
}

}  // namespace
