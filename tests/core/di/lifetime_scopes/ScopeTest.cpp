/*
 * Runs dependency scopes as components of real scene objects and checks what they resolve. Each
 * test builds a scene holding one scope; the scope runs its installers, builds its container and
 * injects the controllers under its object by the time the scene is built. The scope types differ
 * in the installers they list: a service, a service plus a view, one that throws, or none.
 * Resolving then goes through the scope, and a failure comes back as an exception whose data
 * entries are compared.
 */
#include "core/di/lifetime_scopes/Scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/di/KavuComponent.h"
#include "core/di/installers/KavuInstaller.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::DI;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

struct IService {
    virtual ~IService() = default;
};
struct Service : public virtual IService, public virtual Eng::Managed {
    using Interfaces = DI::List<IService>;
};
template <class T>
struct Box : public virtual Eng::Managed {};

struct IView {
    virtual ~IView() = default;
};
struct View : public Components::KavuComponent, public virtual IView {
    using Interfaces = DI::List<IView>;
    using Inject = DI::Args<std::shared_ptr<IService>>;
    // Takes the one argument listed in Inject. The first test compares the stored pointer with
    // what the scope resolves, to show that both are the same singleton.
    void Construct(std::shared_ptr<IService> injected) { service = std::move(injected); }
    // Drops the reference on destruction, so a view that a test still holds does not keep the
    // service alive.
    void OnDestroy() override { service.reset(); }
    std::shared_ptr<IService> service;
};

class ServiceInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Service>();
    }
};

class ViewInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<View>();
    }
};

class ThrowingInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar&) override {
        throw std::runtime_error("installer failed");
    }
};

struct HubScope : public LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<ServiceInstaller>();
    }
};

// A scope class deriving from another lists the base's installers first.
struct WardScope : public HubScope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        HubScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<ViewInstaller>();
    }
};

struct BrokenScope : public LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<ThrowingInstaller>();
    }
};

struct EmptyScope : public LifetimeScopes::Scope {};

class ScopeTest : public Kavu::Testing::EngineFixture {
protected:
    // Builds a scene named after the object, so Make("Lonely") gives the path LonelyScene/Lonely
    // that appears in the error text. The scope is added before build runs, yet a view that build
    // adds is still found, so composition has to wait until the callback has finished.
    template <class S>
    std::shared_ptr<S> Make(const std::string& name, const std::function<void(Eng::SceneObject&)>& build = {}) {
        std::shared_ptr<S> scope;
        Engine().BuildScene(name + "Scene", [&](Eng::Scene& scene) {
            auto object = scene.CreateChild(name);
            scope = object->AddComponent<S>();
            if (build) {
                build(*object);
            }
        });
        return scope;
    }
};

TEST_F(ScopeTest, ComposesFromItsInstallersAndInjectsTheControllersItFinds) {
    std::shared_ptr<View> view;
    const auto ward = Make<WardScope>(
        "Ward", [&](Eng::SceneObject& object) { view = object.CreateChild("Panel")->AddComponent<View>(); });
    EXPECT_TRUE(Eng::SameObject(ward->Resolve<IView>(), view));
    EXPECT_TRUE(Eng::SameObject(view->service, ward->Resolve<IService>()));

    // Nothing registers Box<Service>. The container's own message becomes InnerException, and
    // Origin holds just the object name, without the scope type in brackets that OriginText adds.
    const auto data = ExpectKavuException([&] { (void)ward->Resolve<Box<Service>>(); }, "Cannot resolve type",
                                          {"Type", "Origin", "InnerException"});
    EXPECT_EQ(DataValue(data, "Type"), "Box<Service>");
    EXPECT_EQ(DataValue(data, "Origin"), "Ward");
    EXPECT_EQ(DataValue(data, "InnerException"), "No registration for Box<Service>");
}

TEST_F(ScopeTest, ChildScopeResolvesItsParentsSingleton) {
    const auto hub = Make<HubScope>("Hub");
    std::shared_ptr<EmptyScope> child;
    // The parent is set inside the build callback, before the child composes its container.
    // EmptyScope registers nothing itself, so IService can come only from the hub.
    Eng::HeadlessEngine::Current().BuildObject(hub->SceneObjectPtr(), "Child", [&](Eng::SceneObject& object) {
        child = object.AddComponent<EmptyScope>();
        child->parent = hub;
    });
    EXPECT_TRUE(Eng::SameObject(child->Resolve<IService>(), hub->Resolve<IService>()));
}

TEST_F(ScopeTest, WakeFailuresBecomeInvalidComponentRegistration) {
    const auto broken = Make<BrokenScope>("Broken");
    // A failing installer does not throw out of Make: the error is logged, the scope stays without
    // a container, and a later Resolve reports the usual exception instead of using a null
    // container.
    ExpectErrorLine(
        "KavuException: Invalid component registration\nOrigin: Broken\nInnerException: installer failed\n");
    EXPECT_EQ(broken->Container(), nullptr);
    ExpectKavuException([&] { (void)broken->Resolve<IService>(); }, "Cannot resolve type",
                        {"Type", "Origin", "InnerException"});

    (void)Make<WardScope>("Lonely");
    // No build callback is passed here, so the View that ViewInstaller registers as a controller
    // is nowhere under the object and composition fails.
    ExpectErrorLine("Invalid component registration\nOrigin: Lonely\nInnerException: No View under LonelyScene/Lonely");
}

TEST_F(ScopeTest, NameSuffixesAppendInCallOrderAndShowInTheOrigin) {
    const auto hub = Make<HubScope>("Item");
    // Each suffix is added to the current name: Item, then Item_1, then Item_1_a. The container
    // was built before either call, so its origin text has to follow the live name and not a copy
    // taken at build time.
    hub->SetSceneObjectNameSuffix("_1");
    hub->SetSceneObjectNameSuffix("_a");
    EXPECT_EQ(hub->SceneObject().Name(), "Item_1_a");
    EXPECT_EQ(hub->Container()->OriginText(), "Item_1_a (HubScope)");
}

}  // namespace
