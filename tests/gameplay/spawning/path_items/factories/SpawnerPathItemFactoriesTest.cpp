/*
 * Tests three ways of handing out path items once a spawner has already made some. Interactables
 * are capped at three scopes for a spawner and extras at one scope for each template; after that
 * the existing items are moved and returned again, starting with the first. Props get a new scope
 * on each request. The tests create items through the spawner's factory for the parameter type and
 * then read the names of the spawner's children, which hold template name, running index, ground
 * level and distance at creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/items/extras/ExtraScope.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/factories/pooled/PooledSpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::SpawnerTree {
namespace {

using Brask::Gameplay::Timings::Pendulum::PendulumKind;
using PathItems::Factories::Interactables::InteractableItemParameters;
using PathItems::Factories::Props::PropParameters;
using PathItems::Setup::Extras::ExtraParameters;
using Item = std::shared_ptr<PathItems::IItem<>>;

std::vector<TemplatePtr> ExtraTemplates(int count) {
    std::vector<TemplatePtr> templates;
    for (int i = 0; i < count; ++i) {
        templates.push_back(ItemScopeTemplate<Gameplay::Items::Extras::ExtraScope>("Extra" + std::to_string(i)));
    }
    return templates;
}

std::vector<TemplatePtr> PropTemplates(int count) {
    std::vector<TemplatePtr> templates;
    for (int i = 0; i < count; ++i) {
        templates.push_back(ItemScopeTemplate<CoreItemScope<PropParameters>>("Prop" + std::to_string(i)));
    }
    return templates;
}

class SpawnerPathItemFactoriesTest : public SpawnerTreeFixture {
protected:
    void SetUp() override {
        SpawnerTreeFixture::SetUp();
        // Both trap spawners share one template, so a separate pool can only come from the
        // spawner, not from the item.
        const auto trap = ItemScopeTemplate<CoreItemScope<InteractableItemParameters>>("Wall");
        // For extras and props the item template is given apart from the list the controller
        // cycles through; EmptyExtraSpawner has the former and no list.
        BuildTree({
            MakeGroupTemplate(SpawnerGroupKey::Trap, "Traps",
                              {SpawnerTemplate(SpawnerKey::WallTrap, "WallSpawner", trap),
                               SpawnerTemplate(SpawnerKey::DeadEndTrap, "DeadEndSpawner", trap)}),
            MakeGroupTemplate(
                SpawnerGroupKey::Extra, "Extras",
                {SpawnerTemplate(SpawnerKey::ExtraEpisode1, "ExtraSpawner", ExtraTemplates(1)[0], ExtraTemplates(4)),
                 SpawnerTemplate(SpawnerKey::ExtraEpisode2, "EmptyExtraSpawner", ExtraTemplates(1)[0])}),
            MakeGroupTemplate(
                SpawnerGroupKey::KeyElement, "KeyElements",
                {SpawnerTemplate(SpawnerKey::PropBench, "PropSpawner", PropTemplates(1)[0], PropTemplates(3))}),
        });
    }

    template <class TParameters>
    Item Create(SpawnerKey key, TParameters parameters) {
        // Maps the key to the group it was built under. A key not listed here falls through to
        // Extra, so a new spawner in another group needs its own branch.
        const auto group = key == SpawnerKey::WallTrap || key == SpawnerKey::DeadEndTrap ? SpawnerGroupKey::Trap
                           : key == SpawnerKey::PropBench                                ? SpawnerGroupKey::KeyElement
                                                                                         : SpawnerGroupKey::Extra;
        return Await(Spawner(group, key)->GetPathItemFactory<TParameters>()->CreateAsync(parameters));
    }

    // The tests rely on children being listed in creation order.
    std::vector<std::string> ScopeNames(SpawnerGroupKey group, SpawnerKey key) {
        std::vector<std::string> names;
        for (const auto& child : Spawner(group, key)->SceneObject().Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(SpawnerPathItemFactoriesTest, InteractablesMakeThreeNamedScopesThenMoveTheFirst) {
    std::vector<Item> items;
    for (const float distance : {50.0F, 150.0F, 250.0F, 350.0F}) {
        items.push_back(Create(SpawnerKey::WallTrap, InteractableItemParameters(distance, 1, PendulumKind::None)));
    }
    // Wall[0](1-50) reads as template Wall, index 0, ground level 1, distance 50. The fourth
    // request, at 350, moves the first item and leaves its scope's name at 50, so a name tells
    // where a scope started and not where it is now.
    const std::vector<std::string> named = {"Wall[0](1-50)", "Wall[1](1-150)", "Wall[2](1-250)"};
    EXPECT_EQ(ScopeNames(SpawnerGroupKey::Trap, SpawnerKey::WallTrap), named) << "no fourth scope, no renaming";
    ASSERT_NE(items[0], nullptr);
    EXPECT_TRUE(Platform::Engine::SameObject(items[3], items[0]));
    EXPECT_FLOAT_EQ(items[0]->Distance(), 350.0F);
    EXPECT_EQ(items[0]->GroundLevel(), 1);

    const auto other = Create(SpawnerKey::DeadEndTrap, InteractableItemParameters(400.0F, 0, PendulumKind::None));
    EXPECT_FALSE(Platform::Engine::SameObject(other, items[1])) << "another spawner key keeps a pool of its own";
    EXPECT_EQ(ScopeNames(SpawnerGroupKey::Trap, SpawnerKey::DeadEndTrap), std::vector<std::string>{"Wall[0](0-400)"});
    // The next WallTrap request takes the second item, so re-use goes on in creation order, and
    // the DeadEndTrap request in between didn't advance it.
    EXPECT_TRUE(Platform::Engine::SameObject(
        Create(SpawnerKey::WallTrap, InteractableItemParameters(450.0F, 1, PendulumKind::None)), items[1]));
}

TEST_F(SpawnerPathItemFactoriesTest, ExtrasInstantiateEachTemplateOnceInTheControllersOrderThenMoveTheFirst) {
    std::vector<Item> extras;
    for (int i = 0; i < 5; ++i) {
        extras.push_back(Create(SpawnerKey::ExtraEpisode1, ExtraParameters(10.0F * static_cast<float>(i + 1), 0)));
    }
    const auto names = ScopeNames(SpawnerGroupKey::Extra, SpawnerKey::ExtraEpisode1);
    ASSERT_EQ(names.size(), 4U);
    std::vector<std::string> templates;
    for (std::size_t i = 0; i < names.size(); ++i) {
        templates.push_back(names[i].substr(0, names[i].find('[')));
        // With i = 2 the third extra was made at distance 30 on level 0, giving [2](0-30). The
        // fifth request, at 50, re-used the first scope, whose name still says 10.
        EXPECT_EQ(names[i].substr(names[i].find('[')),
                  "[" + std::to_string(i) + "](0-" + std::to_string(10 * (i + 1)) + ")");
    }
    std::vector<std::string> sorted = templates;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Extra0", "Extra1", "Extra2", "Extra3"})) << "each template once";

    EXPECT_EQ(extras[0]->ItemKind(), Gameplay::Items::ItemKind::Extra);
    EXPECT_TRUE(Platform::Engine::SameObject(extras[4], extras[0]));
    const auto moved = Create(SpawnerKey::ExtraEpisode1, ExtraParameters(100.0F, 2));
    EXPECT_TRUE(Platform::Engine::SameObject(moved, extras[1]));
    RunFrames(3);
    // Child 1 is the scope of extras[1], the item just moved.
    const auto scope = Spawner(SpawnerGroupKey::Extra, SpawnerKey::ExtraEpisode1)->SceneObject().Children()[1];
    EXPECT_FLOAT_EQ(scope->Transform().Position().x, 100.0F);
    EXPECT_NEAR(scope->Transform().Position().y, 4.46F, 1e-4F) << "it stands on its new level's floor";
}

TEST_F(SpawnerPathItemFactoriesTest, ExtraSpawnerWithoutTemplatesRefusesToCreate) {
    const auto factory =
        Spawner(SpawnerGroupKey::Extra, SpawnerKey::ExtraEpisode2)->GetPathItemFactory<ExtraParameters>();
    // The item template alone isn't enough: creation draws on the controller's list, which is
    // empty here, so it throws and leaves no child behind.
    ExpectKavuException([&] { (void)Await(factory->CreateAsync(ExtraParameters(10.0F, 0))); },
                        "SpawnerController scopes are empty", {});
    EXPECT_TRUE(ScopeNames(SpawnerGroupKey::Extra, SpawnerKey::ExtraEpisode2).empty());
}

TEST_F(SpawnerPathItemFactoriesTest, PropsAreNeverReUsedAndFollowTheControllersCycle) {
    std::vector<Item> props;
    for (int i = 0; i < 6; ++i) {
        props.push_back(
            Create(SpawnerKey::PropBench, PropParameters(5.0F * static_cast<float>(i), 0, false, PendulumKind::None)));
    }
    const auto names = ScopeNames(SpawnerGroupKey::KeyElement, SpawnerKey::PropBench);
    ASSERT_EQ(names.size(), 6U);
    for (std::size_t i = 0; i < 3; ++i) {
        // The first five characters, such as Prop0, are the template's name. Requests 0 and 3
        // share it yet give different objects.
        EXPECT_EQ(names[i].substr(0, 5), names[i + 3].substr(0, 5)) << "the second cycle repeats the first";
        EXPECT_FALSE(Platform::Engine::SameObject(props[i], props[i + 3]));
    }
    EXPECT_NE(names[0].substr(0, 5), names[1].substr(0, 5));
    // Request 5 is made at 5.0 * 5 = 25 on level 0, with the template of request 2 and index 5, as
    // the index counts on through the cycles.
    EXPECT_EQ(names[5], names[2].substr(0, 5) + "[5](0-25)");
}

}  // namespace
}  // namespace Kavu::Testing::SpawnerTree

// No spawner scope registers it; instantiated here so that it keeps compiling.
template class Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Pooled::PooledSpawnerPathItemFactory<
    Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common::ItemParameters>;
