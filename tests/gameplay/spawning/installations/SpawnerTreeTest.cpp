/*
 * Tests the chain of scopes from the gameplay scope through group and spawner down to a created
 * item, and the errors that a badly set up spawner gives. SetUp builds one tree with three groups:
 * a working one, one whose spawner has no key, and one whose spawner has no item template. Each
 * test asks just for the group it is about. The faulty groups are judged by the logged error
 * lines, since asking for them doesn't throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/factories/IKavuFactory.h"
#include "gameplay/items/installations/IPathItemScope.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/di/ParentOverride.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::SpawnerTree {
namespace {

using PathItems::Factories::Common::ItemParameters;

// A parameter type for which no spawner registers a factory.
struct UnservedParameters {};

class SpawnerTreeTest : public SpawnerTreeFixture {
protected:
    void SetUp() override {
        SpawnerTreeFixture::SetUp();
        // The Traps spawner does have an item template and the Enemies spawner does have a key, so
        // each faulty group lacks one thing and gives its own error.
        BuildTree({
            MakeGroupTemplate(SpawnerGroupKey::KeyElement, "KeyElements",
                              {SpawnerTemplate(SpawnerKey::CheckPointStart, "CheckPointSpawner",
                                               ItemScopeTemplate<CoreItemScope<ItemParameters>>("CheckPoint"))}),
            MakeGroupTemplate(SpawnerGroupKey::Trap, "Traps",
                              {
                                  SpawnerTemplate(SpawnerKey::None, "UnkeyedSpawner",
                                                  ItemScopeTemplate<CoreItemScope<ItemParameters>>("Item")),
                              }),
            MakeGroupTemplate(SpawnerGroupKey::Enemy, "Enemies",
                              {SpawnerTemplate(SpawnerKey::ZombieDog, "DogSpawner", nullptr)}),
        });
    }
};

TEST_F(SpawnerTreeTest, ItemScopeHangsUnderItsSpawnerAndGroupAndResolvesEveryLevel) {
    const auto spawner = Spawner(SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointStart);
    EXPECT_EQ(spawner->SceneObject().Path(), "GameplayScene/Gameplay/KeyElements/CheckPointSpawner");
    EXPECT_EQ(spawner->Key(), SpawnerKey::CheckPointStart);
    EXPECT_EQ(Spawner(SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointStart), spawner);

    const auto group = spawner->SceneObject().Parent()->FindComponent<SpawnerGroupScope>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Key(), SpawnerGroupKey::KeyElement);
    // Container parents mirror the scene path: item to spawner, spawner to group, group to
    // gameplay. Resolving from the item climbs this chain, which is what the three checks at the
    // end of the test rely on.
    EXPECT_EQ(group->Container()->Parent(), gameplay->Container());
    EXPECT_EQ(spawner->Container()->Parent(), group->Container());

    const auto item = std::dynamic_pointer_cast<Brask::Core::DI::LifetimeScopes::Scope>(
        spawner->Resolve<Brask::Core::Factories::IKavuFactory<Gameplay::Items::Installations::IPathItemScope>>()
            ->Create());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SceneObject().Path(), "GameplayScene/Gameplay/KeyElements/CheckPointSpawner/CheckPoint");
    EXPECT_EQ(item->Container()->Parent(), spawner->Container());
    // The parent override is ambient state; one left set after Create could give a later,
    // unrelated scope the wrong parent.
    EXPECT_EQ(Platform::DI::ParentOverride::Current(), nullptr);
    EXPECT_TRUE(Platform::Engine::SameObject(item->Resolve<SceneService>(), gameplay->Resolve<SceneService>()));
    EXPECT_TRUE(Platform::Engine::SameObject(
        item->Resolve<Brask::Gameplay::Spawning::Providers::Scopes::ISpawnerScopeProvider>(),
        group->GetSpawnerScopeProvider()));
    EXPECT_TRUE(Platform::Engine::SameObject(
        item->Resolve<Installations::Controllers::ISpawnerController>(),
        spawner->SceneObject().FindComponent<Installations::Controllers::SpawnerController>()));
}

TEST_F(SpawnerTreeTest, SpawnerKeyedNoneFailsItsGroupWithTheTemplatesName) {
    const auto groups =
        gameplay->Resolve<Brask::Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
    (void)groups->GetOrAdd(SpawnerGroupKey::Trap);
    // The missing key is reported with the spawner's template name, then the group that contains
    // it fails to compose, so the last line has Traps as its origin.
    ExpectErrorLine("PathItemsSpawnerParametersKey is not set\nOrigin: UnkeyedSpawner");
    const auto lines = ErrorLines();
    EXPECT_NE(lines.back().find("Invalid component registration\nOrigin: Traps"), std::string::npos) << lines.back();

    // A scope outside the tree lacks both key and item template. Adding it logs the missing
    // template, while reading its key throws with the object's name as origin.
    const auto unkeyed = Engine().ActiveScene()->CreateChild("Loose")->AddComponent<SpawnerScope>();
    ExpectErrorLine("PathItemScope is not set\nOrigin: Loose");
    const auto data =
        ExpectKavuException([&] { (void)unkeyed->Key(); }, "PathItemsSpawnerParametersKey is not set", {"Origin"});
    EXPECT_EQ(DataValue(data, "Origin"), "Loose");
}

TEST_F(SpawnerTreeTest, SpawnerWithoutItemScopeTemplateFailsAsItComposes) {
    (void)Spawner(SpawnerGroupKey::Enemy, SpawnerKey::ZombieDog);
    ExpectErrorLine("PathItemScope is not set\nOrigin: DogSpawner");
    const auto lines = ErrorLines();
    // With a valid key the failure stays with the spawner: the last line names DogSpawner, where
    // the keyless case names its group.
    EXPECT_NE(lines.back().find("Invalid component registration\nOrigin: DogSpawner"), std::string::npos)
        << lines.back();
}

TEST_F(SpawnerTreeTest, UnservedParameterTypeNamesTheSpawnerAndTheType) {
    const auto spawner = Spawner(SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointStart);
    const auto data = ExpectKavuException([&] { (void)spawner->GetPathItemFactory<UnservedParameters>(); },
                                          "IPathItemFactory<UnservedParameters> is not registered",
                                          {"Origin", "Key", "Type", "Exception"});
    EXPECT_EQ(DataValue(data, "Origin"), "CheckPointSpawner");
    EXPECT_EQ(DataValue(data, "Key"), "CheckPointStart");
    EXPECT_EQ(DataValue(data, "Type"), "UnservedParameters");
    // The outer message speaks of IPathItemFactory, while the text under Exception names
    // ISpawnerPathItemFactory, so both levels of the lookup can be told from one error.
    EXPECT_NE(DataValue(data, "Exception").find("ISpawnerPathItemFactory<UnservedParameters>"), std::string::npos)
        << DataValue(data, "Exception");
}

}  // namespace
}  // namespace Kavu::Testing::SpawnerTree
