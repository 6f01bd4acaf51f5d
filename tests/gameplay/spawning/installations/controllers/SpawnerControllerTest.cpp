/*
 * Checks the order in which a spawner controller instantiates its list of templates. The tree has
 * one spawner with four templates and one with a single template, and both controllers are
 * resolved from their spawner scope. Created scopes become children of the spawner, so names and
 * child counts show which template was used and how many instances exist.
 */
#include "gameplay/spawning/installations/controllers/SpawnerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/di/lifetime_scopes/IScope.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "tests/gameplay/spawning/SpawnerTree.h"

namespace Kavu::Testing::SpawnerTree {
namespace {

struct PlainScope : public Brask::Core::DI::LifetimeScopes::Scope {};

// Gives a template whose instance carries a bare scope, so that CreateNext has an IScope to return
// and the instance's name tells which template it came from.
TemplatePtr Plain(const std::string& name) {
    return std::make_shared<const Platform::Scenes::Template>(
        Platform::Scenes::Template{name, [](Platform::Engine::SceneObject& root) { root.AddComponent<PlainScope>(); }});
}

class SpawnerControllerTest : public SpawnerTreeFixture {
protected:
    void SetUp() override {
        SpawnerTreeFixture::SetUp();
        const auto item = ItemScopeTemplate<CoreItemScope<PathItems::Factories::Common::ItemParameters>>("Item");
        BuildTree({MakeGroupTemplate(
            SpawnerGroupKey::Extra, "Extras",
            {SpawnerTemplate(SpawnerKey::Extra, "Four", item, {Plain("A"), Plain("B"), Plain("C"), Plain("D")}),
             SpawnerTemplate(SpawnerKey::ExtraEpisode1, "One", item, {Plain("A")})})});
    }

    std::shared_ptr<Installations::Controllers::ISpawnerController> Controller(SpawnerKey key) {
        return Spawner(SpawnerGroupKey::Extra, key)->Resolve<Installations::Controllers::ISpawnerController>();
    }
};

TEST_F(SpawnerControllerTest, CountStaysAndEveryCycleRepeatsTheFirst) {
    const auto controller = Controller(SpawnerKey::Extra);
    EXPECT_EQ(controller->Count(), 4);
    std::vector<std::string> order;
    // Twelve calls make three full rounds over the four templates.
    for (int i = 0; i < 12; ++i) {
        const auto scope =
            std::dynamic_pointer_cast<PlainScope>(controller->CreateNext<Brask::Core::DI::LifetimeScopes::IScope>());
        ASSERT_NE(scope, nullptr);
        EXPECT_EQ(scope->Container()->Parent(), Spawner(SpawnerGroupKey::Extra, SpawnerKey::Extra)->Container());
        order.push_back(scope->SceneObject().Name());
        EXPECT_EQ(controller->Count(), 4);
    }
    // The order of the first round isn't fixed by the test, so a sorted copy is compared; it must
    // hold each template once. Later calls are then held against the unsorted round: call 6 must
    // match entry 2.
    std::vector<std::string> first(order.begin(), order.begin() + 4);
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C", "D"}));
    for (std::size_t i = 4; i < order.size(); ++i) {
        EXPECT_EQ(order[i], first[i % 4]) << "call " << i;
    }
}

TEST_F(SpawnerControllerTest, SingleTemplateGivesANewInstanceEveryCall) {
    const auto controller = Controller(SpawnerKey::ExtraEpisode1);
    const auto first = controller->CreateNext<Brask::Core::DI::LifetimeScopes::IScope>();
    const auto second = controller->CreateNext<Brask::Core::DI::LifetimeScopes::IScope>();
    EXPECT_FALSE(Platform::Engine::SameObject(first, second));
    // Both instances stay in the scene; the second doesn't replace the first.
    EXPECT_EQ(Spawner(SpawnerGroupKey::Extra, SpawnerKey::ExtraEpisode1)->SceneObject().Children().size(), 2U);
}

}  // namespace
}  // namespace Kavu::Testing::SpawnerTree
