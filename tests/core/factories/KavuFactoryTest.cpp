/*
 * Checks factories that create objects through the container of the scope that owns them. The
 * fixture builds one spawner scope whose installer registers an item template, a template factory
 * chosen by key, and two factories resolved by interface. Creating a scope through a factory sets
 * a parent override for the length of the call, which is how the new scope finds its parent
 * container. The tests follow that override through success and failure, and also call factories
 * whose scope has been destroyed.
 */
#include "core/factories/KavuFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/di/installers/KavuCustomInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/di/ContainerError.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Scene.h"
#include "platform/scenes/Template.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Scenes = Kavu::Platform::Scenes;
using namespace Kavu::Brask::Core::DI;
using namespace Kavu::Brask::Core::Factories;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

#define KAVU_TEST_GROUP(X) X(Small, 1) X(Large, 2) X(Missing, 3)
KAVU_ENUM(TestGroup, std::int32_t, KAVU_TEST_GROUP);

struct ItemScope : public LifetimeScopes::Scope {};

struct IBroken {
    virtual ~IBroken() = default;
};
// Keeps the override that Broken saw in its constructor. The static outlives a single test and
// holds a shared pointer to a scope, so TearDown has to reset it.
std::shared_ptr<DI::ContainerScope>& OverrideSeenByBroken() {
    static std::shared_ptr<DI::ContainerScope> seen;
    return seen;
}
struct Broken : public virtual IBroken, public virtual Eng::Managed {
    using Interfaces = DI::List<IBroken>;
    // The override is recorded before the throw, because no Broken object is left afterwards to be
    // asked.
    Broken() {
        OverrideSeenByBroken() = DI::ParentOverride::Current();
        throw std::runtime_error("cannot build");
    }
};

// The template's callback runs on the root of each instance and adds the ItemScope there. The
// template name becomes the object name, as in Gameplay/Spawner/Item.
std::shared_ptr<const Scenes::Template> ItemTemplate(const std::string& name) {
    return std::make_shared<Scenes::Template>(
        Scenes::Template{name, [](Eng::SceneObject& root) { root.AddComponent<ItemScope>(); }});
}

struct SpawnerStep : public virtual Installers::ICustomInstaller {
    // The first registration creates an ItemScope from one fixed template; the second yields a
    // function that picks the template from its key on each call.
    void Register(Installers::IKavuInstaller& installer) override {
        installer.RegisterControllerInNewTemplate<ItemScope>(ItemTemplate("Item"));
        installer.RegisterTemplateFactory<TestGroup, ItemScope>(
            [](TestGroup group) -> std::shared_ptr<const Scenes::Template> {
                // A null template stands for a key that has none. The factory function has to turn
                // it into a ContainerError.
                if (group == TestGroup::Missing) {
                    return nullptr;
                }
                return ItemTemplate(group == TestGroup::Small ? "SmallItem" : "LargeItem");
            });
    }
};

class SpawnerInstaller : public Installers::KavuCustomInstaller<SpawnerStep> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<KavuFactory<LifetimeScopes::IScope>>().RegisterSingleton<KavuFactory<IBroken>>();
    }
    void RegisterTransients(Registrars::IKavuTransientRegistrar& registrar) override {
        registrar.RegisterTransient<Broken>();
    }
};

struct SpawnerScope : public LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        // The step lives only until this method returns and the callback captures it by reference,
        // so the callback must run within the RegisterInstaller call.
        SpawnerStep step;
        registrar.RegisterInstaller<SpawnerInstaller>(
            [&step](SpawnerInstaller& installer) { installer.RegisterAndCommit(step); });
    }
};

class KavuFactoryTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("Gameplay", [this](Eng::Scene& scene) {
            spawner = scene.CreateChild("Spawner")->AddComponent<SpawnerScope>();
        });
    }
    void TearDown() override {
        // Releases the recorded scope while the engine still exists, before the base fixture takes
        // it down.
        OverrideSeenByBroken().reset();
        EngineFixture::TearDown();
    }

    std::shared_ptr<SpawnerScope> spawner;
};

TEST_F(KavuFactoryTest, NewScopeIsParentedToTheFactorysScopeOnlyDuringTheCall) {
    const auto factory = spawner->Resolve<IKavuFactory<LifetimeScopes::IScope>>();
    const auto item = std::dynamic_pointer_cast<ItemScope>(factory->Create());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SceneObject().Path(), "Gameplay/Spawner/Item");
    // The link is between containers: the item's container has the spawner's container as its
    // parent, besides the item object being a child in the scene.
    EXPECT_EQ(item->Container()->Parent(), spawner->Container());
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
    EXPECT_FALSE(Eng::SameObject(factory->Create(), item)) << "a template component is made anew each time";

    // This scope is added directly, without a factory, after both Create calls. A leftover
    // override would give it the spawner's container as parent; null shows that nothing leaked.
    const auto later = Engine().ActiveScene()->CreateChild("Later")->AddComponent<ItemScope>();
    EXPECT_EQ(later->Container()->Parent(), nullptr);
}

TEST_F(KavuFactoryTest, FailedCreateIsCannotResolveTypeAndStillRemovesTheOverride) {
    const auto factory = spawner->Resolve<IKavuFactory<IBroken>>();
    const auto data = ExpectKavuException([&] { (void)factory->Create(); }, "Cannot resolve type",
                                          {"Origin", "Type", "InnerException"});
    EXPECT_EQ(DataValue(data, "Origin"), "Spawner");
    EXPECT_EQ(DataValue(data, "Type"), "IBroken");
    // The constructor's error is wrapped twice: the container puts "Cannot build Broken:
    // runtime_error:" in front, and the factory carries that text as InnerException.
    EXPECT_EQ(DataValue(data, "InnerException"), "Cannot build Broken: runtime_error: cannot build");
    // The override is the scope itself, not its container. The cast gives both sides the same
    // pointer type for the comparison.
    EXPECT_EQ(OverrideSeenByBroken(), std::static_pointer_cast<DI::ContainerScope>(spawner));
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
}

TEST_F(KavuFactoryTest, TemplateFactoryInstantiatesTheKeysTemplateUnderTheInstallersTransform) {
    const auto factory = spawner->Container()->ResolveValue<std::function<std::shared_ptr<ItemScope>(TestGroup)>>();
    const auto large = factory(TestGroup::Large);
    EXPECT_EQ(large->SceneObject().Path(), "Gameplay/Spawner/LargeItem");
    EXPECT_EQ(large->Container()->Parent(), spawner->Container());
    EXPECT_THROW((void)factory(TestGroup::Missing), DI::ContainerError);
}

TEST_F(KavuFactoryTest, FactoryAfterItsScopeIsDestroyedFailsClearly) {
    const auto factory = spawner->Resolve<IKavuFactory<LifetimeScopes::IScope>>();
    const auto templateFactory =
        spawner->Container()->ResolveValue<std::function<std::shared_ptr<ItemScope>(TestGroup)>>();
    // The test still holds both factories, so they outlive the scope they create from. Once a
    // frame has completed the destruction, each call must fail with an exception and not touch the
    // lost container.
    Eng::Destroy(spawner->SceneObjectPtr());
    RunFrames(1);
    EXPECT_THROW((void)factory->Create(), DI::ContainerError);
    EXPECT_THROW((void)templateFactory(TestGroup::Small), DI::ContainerError);
}

}  // namespace
