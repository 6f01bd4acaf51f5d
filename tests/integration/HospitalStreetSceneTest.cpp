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

class HospitalStreetSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        const auto config = configs.Create(EpisodeKind::Giant);
        const auto giant = config->Build(balances.Create(EpisodeKind::Giant),
                                         std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(0));
        application = scene->CreateChild("Application")->AddComponent<StreetApplicationStandIn>(
            [&](StreetApplicationStandIn& s) { s.manager->builtEpisode = giant; });
        const Kavu::Platform::DI::ParentOverride parent(application);
        const auto built = Engine().BuildScene(std::string(Kavu::Content::Scenes::HospitalStreetSceneName),
                                               &Kavu::Content::Scenes::BuildHospitalStreetScene);
        street = built->FirstRoot()->FindComponent<Street::Installations::HospitalStreetScope>();
    }
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<StreetApplicationStandIn> application;
    std::shared_ptr<Street::Installations::HospitalStreetScope> street;
};

TEST_F(HospitalStreetSceneTest, TheStreetComposesFromContentAndItsStartLeavesTheCoverOpaque) {
    ASSERT_TRUE(street && street->Container());
    EXPECT_NE(std::dynamic_pointer_cast<Street::Cameras::Presenters::HospitalStreetCameraInitializer>(
                  street->Resolve<Kavu::Brask::Gameplay::Cameras::ICameraInitializer>()),
              nullptr);
    EXPECT_NE(street->Resolve<Street::Cameras::Presenters::IHospitalStreetCameraPresenter>(), nullptr);
    EXPECT_NE(street->Resolve<Kavu::Brask::Gameplay::UI::TheEnd::ITheEndPresenter>(), nullptr);

    RunFor(3000);
    // The cover is still opaque and no preset went live: the street's start sets no camera.
    const auto cover = FindUnder(street->SceneObject(), "FadingScreen");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->FindComponent<Kavu::Platform::UI::UiGroup>()->Alpha(), 1.0f);
    ExpectNotLogged({"tween", cover->Path(), "FadeTo", {}});
    ExpectNotLogged({"camera", "", "SetPriority", {{"priority", "2"}}});

    // The street's player, from the street's own group, first on the path.
    const auto player = FindUnder(street->SceneObject(), "Player[");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->FindComponent<Kavu::Brask::Gameplay::Items::Persons::Players::Installations::
                                        HospitalStreetPlayerScope>(),
              nullptr);

    // The path lays out the player, the giant and the girl: until content has the giant's template, the first
    // pass, and with it the gameplay start, ends at the giant with that one error.
    if (!ContentHasEnemy(SpawnerKey::GiantBoss)) {
        ExpectErrorLine("Template not found for key\nKey: GiantBoss");
        return;
    }
    ExpectLogged(Kavu::Testing::SceneFakes::Call("Analytics", "LogEpisodeStart"));
    const auto girl = FindUnder(street->SceneObject(), "Girl[");
    ASSERT_NE(girl, nullptr);
    const auto girlScope = girl->FindComponent<Street::Persons::Girls::Installations::GirlScope>();
    ASSERT_TRUE(girlScope && girlScope->Container());
    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>> item;
    ASSERT_TRUE(girlScope
                    ->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<
                        Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>>>()
                    ->TryGet(item));
    EXPECT_NE(std::dynamic_pointer_cast<Street::Persons::Girls::PathItems::Girl>(item), nullptr);
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace

namespace {

// The girl as the street's spawner makes her from her setup, whatever comes before her on the path.
TEST_F(HospitalStreetSceneTest, TheGirlComposesFromHerSetupUnderTheStreetsKeyElementGroup) {
    namespace Spawning = Kavu::Brask::Gameplay::Spawning;
    const auto group = street->Resolve<Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>()->GetOrAdd(
        SpawnerGroupKey::KeyElement);
    const std::shared_ptr<Spawning::Installations::Scopes::ISpawnerScope> spawner =
        group->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::Girl);
    const Spawning::PathItems::Setup::Persons::Npcs::NpcSetup setup(
        Spawning::PathItems::Setup::Persons::Npcs::NpcKind::Girl, 5.0f, 0, true, 1);
    const auto created = setup.CreateAsync(spawner, 40.0f);
    const auto item = Await(created, 1000);
    const auto girl = std::dynamic_pointer_cast<Street::Persons::Girls::PathItems::Girl>(item);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->ItemKind(), Kavu::Brask::Gameplay::Items::ItemKind::Girl);
    EXPECT_FLOAT_EQ(girl->Distance(), 40.0f);
    RunFor(500);
    // Her loop runs from her first placement: until the giant reaches her she waits, holding her animator still.
    const auto object = FindUnder(street->SceneObject(), "Girl[");
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->FindComponent<Kavu::Platform::Animation::Animator>()->Enabled());
    if (!ContentHasEnemy(SpawnerKey::GiantBoss)) {
        // Without the giant the first pass ends at it, and her loop finds nothing on the path to reach.
        ExpectErrorLine("Template not found for key\nKey: GiantBoss");
        ExpectErrorLine("No path item found");
    }
}

}  // namespace
