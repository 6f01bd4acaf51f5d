/*
 * Checks how installers fill a container: the order of their phases, the moment singletons are
 * made and the place of a custom step. Installers and factories write to one shared journal as
 * they run, and the tests compare it with the expected lines. One test goes through a scope
 * component that names its installers; the others use an installer registrar on the fixture's
 * builder and build the container themselves. Registration runs inside RegisterInstaller, while
 * singletons wait for their first resolution after Build.
 */
#include "core/di/installers/KavuInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/enumerable/IKavuEnumerable.h"
#include "core/di/installers/KavuCustomInstaller.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Func.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::DI;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

// The static lives on from test to test, so SetUp has to clear it; otherwise lines of an earlier
// test would be compared too.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct IInstalledService {
    virtual ~IInstalledService() = default;
};
// Interfaces names what the class can be resolved as, which is why registering the class alone is
// enough for ResolveAll<IInstalledService> to find it.
struct InstalledService : public virtual IInstalledService, public virtual Eng::Managed {
    using Interfaces = DI::List<IInstalledService>;
};
struct Helper : public virtual Eng::Managed {};

// Declares its overrides in the reverse of the order they run in.
template <char Name>
class PhaseInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterTransientsAsSelf(Registrars::IKavuTransientAsSelfRegistrar& registrar) override {
        Note("TransientsAsSelf");
        registrar.RegisterTransientAsSelf<Helper>();
    }
    void RegisterTransients(Registrars::IKavuTransientRegistrar&) override { Note("Transients"); }
    void RegisterInstanceProviders(Registrars::IKavuInstanceProviderRegistrar& registrar) override {
        Note("InstanceProviders");
        // Adds a slot for IInstalledService that is filled at run time, with two readers: a Func
        // that returns the interface and a TryFunc that reads the content as the concrete class.
        registrar.RegisterInstanceProvider<IInstalledService, Instances::InstanceProvider<IInstalledService>>()
            .RegisterFunc<IInstalledService>()
            .RegisterTryFunc<InstalledService>();
    }
    void RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar&) override { Note("SingletonsAsSelf"); }
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        Note("Singletons");
        registrar.RegisterSingleton<InstalledService>();
    }
    void RegisterControllers(Registrars::IKavuControllerRegistrar&) override { Note("Controllers"); }

private:
    // Writes lines such as A:Controllers, so two installers made from this template can be told
    // apart.
    static void Note(const std::string& phase) { Journal().push_back(std::string(1, Name) + ":" + phase); }
};

struct Renderer : public virtual Eng::Managed {};

struct CustomStep : public virtual Installers::ICustomInstaller {
    // A custom step receives the whole installer, not the registrar of a single phase, and here
    // adds two renderers as one enumerable.
    void Register(Installers::IKavuInstaller& installer) override {
        Journal().push_back("custom step");
        installer.RegisterKavuEnumerable<Renderer>(
            std::vector<std::shared_ptr<Renderer>>{std::make_shared<Renderer>(), std::make_shared<Renderer>()});
    }
};

// Can't be registered as it is: RegisterAndCommit has to be called on it first with a CustomStep.
class CustomInstaller : public Installers::KavuCustomInstaller<CustomStep> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterControllers(Registrars::IKavuControllerRegistrar&) override { Journal().push_back("C:Controllers"); }
};

// The same class twice, each registration with its own constant.
struct Numbered : public virtual IInstalledService, public virtual Eng::Managed {
    using Interfaces = DI::List<IInstalledService>;
    explicit Numbered(int number) : number(number) {}
    // Tells the two registrations of this class apart once they are resolved.
    int number;
};

class NumberedInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        for (const int number : {1, 2}) {
            // number is captured by value because the factory runs at the first resolution, long
            // after the loop variable is gone.
            registrar.RegisterSingleton<Numbered>([number](DI::IResolver& resolver) {
                Journal().push_back("made " + std::to_string(number));
                // Shows that a factory can use the container while its own singleton is being
                // made. A single Resolve takes the last registration of the interface, here
                // InstalledService.
                static_cast<void>(resolver.Resolve<IInstalledService>());
                return std::make_shared<Numbered>(number);
            });
        }
        // Has to stay last: if a Numbered were the last registration, the Resolve in its factory
        // would ask for the object being made.
        registrar.RegisterSingleton<InstalledService>();
    }
};

struct TwoInstallerScope : public LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        // The order of this chain is the order in which the installers run.
        registrar.RegisterInstaller<PhaseInstaller<'A'>>().RegisterInstaller<PhaseInstaller<'B'>>();
    }
};

class KavuInstallerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        // Gives the scope a parent and the installer parameters a transform.
        object = Engine().CreateScene("Level")->CreateChild("Holder");
    }
    void TearDown() override {
        // The scope test builds no container of its own, so there may be nothing to dispose.
        // Disposal comes before the engine is torn down.
        if (container) {
            container->Dispose();
        }
        EngineFixture::TearDown();
    }

    std::shared_ptr<Eng::SceneObject> object;
    DI::ContainerBuilder builder;
    std::shared_ptr<DI::Container> container;
};

TEST_F(KavuInstallerTest, InstallersRegisterOneAfterTheOtherEachInTheFixedPhaseOrder) {
    // Adding the component is enough to run both installers and build the container: the journal
    // is checked with no further call.
    const auto scope = object->CreateChild("Scope")->AddComponent<TwoInstallerScope>();
    std::vector<std::string> expected;
    for (const char* name : {"A", "B"}) {
        // Twelve lines in all: the six phases of A and then the six of B, not A and B taking turns
        // within a phase.
        for (const char* phase :
             {"Controllers", "Singletons", "SingletonsAsSelf", "InstanceProviders", "Transients", "TransientsAsSelf"}) {
            expected.push_back(std::string(name) + ":" + phase);
        }
    }
    EXPECT_EQ(Journal(), expected);

    // One InstalledService from each of the two installers.
    EXPECT_EQ(scope->ResolveAll<IInstalledService>().size(), 2u);
    EXPECT_NE(scope->Resolve<Helper>(), scope->Resolve<Helper>());
    // Both installers registered a slot, so this also checks that the setter and the readers below
    // agree on which one they use.
    const auto setter = scope->Resolve<Instances::IInstanceSetter<IInstalledService>>();
    const auto service = std::make_shared<InstalledService>();
    setter->Set(service);
    EXPECT_TRUE(Eng::SameObject(scope->Container()->ResolveValue<DI::Func<IInstalledService>>()(), service));
    std::shared_ptr<InstalledService> read;
    EXPECT_TRUE(scope->Container()->ResolveValue<Instances::TryFunc<InstalledService>>().TryCreate(read));
}

TEST_F(KavuInstallerTest, EachSingletonOfAFactoryIsItsOwnObjectMadeOnceAtItsFirstResolutionWithTheContainersServices) {
    // Registrations made through the registrar land in builder, so Build must come after them.
    Registrars::KavuInstallerRegistrar registrar(Installers::KavuInstallerParameters(builder, object->Transform()));
    registrar.RegisterInstaller<NumberedInstaller>();
    container = builder.Build();
    // Building makes no singletons; the factories have not run yet.
    EXPECT_TRUE(Journal().empty());

    const auto services = container->ResolveAll<IInstalledService>();
    // Results come in registration order: 1, 2 and then the InstalledService.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Numbered>(services[0])->number, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Numbered>(services[1])->number, 2);
    // A second ResolveAll returns the same objects, and the journal checked next shows that no
    // factory ran again.
    EXPECT_TRUE(Eng::SameObject(container->ResolveAll<IInstalledService>()[1], services[1]));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"made 1", "made 2"}));
}

TEST_F(KavuInstallerTest, CustomInstallerNeedsItsCommittedCustomStepWhichRunsFirst) {
    Registrars::KavuInstallerRegistrar registrar(Installers::KavuInstallerParameters(builder, object->Transform()));
    // Thrown by RegisterInstaller before any phase has run, which is why the journal is still
    // empty below.
    const auto data = ExpectKavuException([&] { registrar.RegisterInstaller<CustomInstaller>(); },
                                          "CommitCustomRegistration must be called", {"Installer"});
    EXPECT_EQ(DataValue(data, "Installer"), "CustomInstaller");
    EXPECT_TRUE(Journal().empty());

    CustomStep step;
    // The callback gets the installer before its phases run, so it is the place to commit. The
    // step has done its work by the time RegisterInstaller returns. The refused attempt above does
    // not spoil the builder.
    registrar.RegisterInstaller<CustomInstaller>(
        [&step](CustomInstaller& installer) { installer.RegisterAndCommit(step); });
    EXPECT_EQ(Journal(), (std::vector<std::string>{"custom step", "C:Controllers"}));
    container = builder.Build();
    const auto renderers = container->Resolve<Enumerable::IKavuEnumerable<Renderer>>();
    EXPECT_EQ(std::distance(renderers->begin(), renderers->end()), 2);
}

}  // namespace
