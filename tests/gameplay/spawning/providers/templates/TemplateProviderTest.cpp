/*
 * Tests a provider that instantiates a child scope for a key on first request and returns the same
 * scope afterwards. The owner scope holds a list of keyed templates and passes it to an installer
 * that also registers the provider. SetUp fills the list with a Top and a Bottom template, and
 * Bottom can be told to fail its build a number of times. The owner's child count shows how many
 * instances exist, and the parent override must be empty again after a request, whether it
 * succeeded or threw.
 */
#include "gameplay/spawning/providers/templates/TemplateProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/installers/KavuCustomInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/spawning/installations/group_scopes/installers/KeyedTemplate.h"
#include "gameplay/spawning/installations/group_scopes/installers/TemplateFactoryCustomInstaller.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Scene.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates {
namespace {

namespace DI = Platform::DI;
namespace Eng = Platform::Engine;
using Installations::GroupScopes::Installers::KeyedTemplate;
using Installations::GroupScopes::Installers::TemplateFactoryCustomInstaller;

#define KAVU_TEST_SHELF(X) X(Unset, 0) X(Top, 1) X(Bottom, 2) X(Absent, 3)
// Absent has no template in the list, so requests for it must fail; the enum names Absent and Top
// reappear in error texts.
KAVU_ENUM(TestShelf, std::int32_t, KAVU_TEST_SHELF);

struct ShelfScope : public Core::DI::LifetimeScopes::Scope {
    // Starts as Unset so that the test can see the key being written when the template is built.
    TestShelf _key = TestShelf::Unset;

    static TestShelf ValidKey(TestShelf key, const std::string&) { return key; }
};

using ShelfTemplate = KeyedTemplate<TestShelf, ShelfScope>;
using ShelfProvider = TemplateProvider<TestShelf, ShelfScope>;

// The build of the Bottom template fails this many more times.
int& BottomFailures() {
    // Shared by all tests in the process, hence the reset in SetUp; a leftover count would make
    // another test's Bottom request throw.
    static int failures = 0;
    return failures;
}

class OwnerInstaller
    : public Core::DI::Installers::KavuCustomInstaller<TemplateFactoryCustomInstaller<TestShelf, ShelfScope>> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<ShelfProvider>();
    }
};

struct OwnerScope : public Core::DI::LifetimeScopes::Scope {
    std::vector<ShelfTemplate> shelves;

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The list is read through this when the callback runs, so shelves has to be filled before
        // the owner composes.
        registrar.RegisterInstaller<OwnerInstaller>([this](OwnerInstaller& installer) {
            TemplateFactoryCustomInstaller<TestShelf, ShelfScope> table(shelves);
            installer.RegisterAndCommit(table);
        });
    }
};

class TemplateProviderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BottomFailures() = 0;
        Engine().BuildScene("Gameplay", [this](Eng::Scene& scene) {
            owner = scene.CreateChild("Owner")->AddComponent<OwnerScope>();
            owner->shelves = {
                ShelfTemplate(TestShelf::Top, "TopShelf",
                              [](Eng::SceneObject& root) { root.AddComponent<ShelfScope>(); }),
                ShelfTemplate(TestShelf::Bottom, "BottomShelf",
                              [](Eng::SceneObject& root) {
                                  // The scope is added before the throw, so a failing build leaves
                                  // a partly built object that has to be removed.
                                  root.AddComponent<ShelfScope>();
                                  if (BottomFailures() > 0) {
                                      --BottomFailures();
                                      throw std::runtime_error("bottom shelf broke");
                                  }
                              }),
            };
        });
        provider = owner->Resolve<ITemplateProvider<TestShelf, ShelfScope>>();
    }

    std::size_t Instances() const { return owner->SceneObject().Children().size(); }

    std::shared_ptr<OwnerScope> owner;
    std::shared_ptr<ITemplateProvider<TestShelf, ShelfScope>> provider;
};

TEST_F(TemplateProviderTest, SameKeyGivesTheSameScopeAndInstantiatesOnce) {
    const auto top = provider->GetOrAdd(TestShelf::Top);
    EXPECT_EQ(top->SceneObject().Path(), "Gameplay/Owner/TopShelf");
    EXPECT_EQ(top->_key, TestShelf::Top) << "the template's build writes its key";
    EXPECT_EQ(top->Container()->Parent(), owner->Container());
    EXPECT_EQ(provider->GetOrAdd(TestShelf::Top), top);
    EXPECT_EQ(Instances(), 1U);
    EXPECT_NE(provider->GetOrAdd(TestShelf::Bottom), top);
    EXPECT_EQ(Instances(), 2U);
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
}

TEST_F(TemplateProviderTest, KeyWithoutTemplateFailsAndCachesNothing) {
    // The second round must fail in the same way: an empty entry cached by the first would show up
    // as a returned null instead of an exception.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto data = Testing::ExpectKavuException([&] { (void)provider->GetOrAdd(TestShelf::Absent); },
                                                       "Template not found for key", {"Key"});
        EXPECT_EQ(Testing::DataValue(data, "Key"), "Absent");
        EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
    }
    EXPECT_EQ(Instances(), 0U);
}

TEST_F(TemplateProviderTest, FailedInstantiationIsRetriedOnTheNextRequest) {
    // One failure is armed: the first request throws and brings the count to 0, so the second
    // builds normally.
    BottomFailures() = 1;
    EXPECT_THROW((void)provider->GetOrAdd(TestShelf::Bottom), std::runtime_error);
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Instances(), 0U) << "the half-built instance is gone";
    const auto bottom = provider->GetOrAdd(TestShelf::Bottom);
    EXPECT_EQ(bottom->SceneObject().Path(), "Gameplay/Owner/BottomShelf");
    EXPECT_EQ(provider->GetOrAdd(TestShelf::Bottom), bottom);
}

TEST_F(TemplateProviderTest, DuplicateKeyFailsTheOwnerWhileItComposes) {
    // The list is set in the configuring callback here, in time for composition. The failure is
    // then read from the log, since adding the component doesn't throw.
    Engine().ActiveScene()->CreateChild("Twice")->AddComponent<OwnerScope>([](OwnerScope& scope) {
        const auto build = [](Eng::SceneObject& root) { root.AddComponent<ShelfScope>(); };
        // A and B share the key Top; adding the second entry is what fails, so different names
        // don't help.
        scope.shelves = {ShelfTemplate(TestShelf::Top, "A", build), ShelfTemplate(TestShelf::Top, "B", build)};
    });
    ExpectErrorLine("Invalid component registration");
    const auto lines = ErrorLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Origin: Twice"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("An item with the same key has already been added. Key: Top"), std::string::npos)
        << lines.back();
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates
