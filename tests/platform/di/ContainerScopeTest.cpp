/*
 * Checks the life of a ContainerScope inside a scene: build on wake, injection, entry points by
 * frame phase, choice of parent container, and disposal. The components and entry points below
 * write to a shared journal, mostly with the frame number, so one comparison covers both order and
 * timing. The fixture builds a root scope with a child scope beneath it, and tests then run
 * frames, destroy objects or instantiate templates. Engine events and the scopes' Container() show
 * the rest.
 */
#include "platform/di/ContainerScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Waits.h"
#include "platform/di/ContainerError.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Async = Kavu::Platform::Async;
namespace Scenes = Kavu::Platform::Scenes;

// The list outlives each test, so SetUp clears it before the scene is built; clearing it later
// would lose the lines written during wake.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string AtFrame(const std::string& what) {
    return what + " f" + std::to_string(Eng::HeadlessEngine::Current().Frame());
}

// One instance is shared by the entry point, the wired component and the test, which makes ticks
// countable from outside the container.
struct Counter : public virtual Eng::Managed {
    int count = 0;
};

// Implements all four entry point interfaces in one object, so the journal shows the phases of a
// single instance. Interfaces lists what AsInterfaces exposes, and Inject names the constructor's
// arguments in order.
struct Entries : public virtual DI::IInitializeEntry,
                 public virtual DI::IAsyncStartEntry,
                 public virtual DI::ITickEntry,
                 public virtual DI::IDisposable,
                 public virtual Eng::Managed {
    using Interfaces = DI::List<DI::IInitializeEntry, DI::IAsyncStartEntry, DI::ITickEntry, DI::IDisposable>;
    using Inject = DI::Args<std::shared_ptr<Counter>>;
    explicit Entries(std::shared_ptr<Counter> counter) : counter(std::move(counter)) {}

    void Initialize() override { Journal().push_back(AtFrame("Initialize")); }
    // Journals at once, then returns a task that stays pending until the container's token is
    // cancelled.
    Async::Task<> StartAsync(Async::CancellationToken token) override {
        Journal().push_back(AtFrame("StartAsync"));
        return RunUntilCancelled(token);
    }
    void Tick() override {
        ++counter->count;
        Journal().push_back(AtFrame("Tick"));
    }
    void Dispose() override { Journal().push_back(AtFrame("Dispose")); }

    // The predicate is always false, so cancellation is the way out of the wait. That resumption
    // comes a frame after Dispose, so the handler uses the journal and no members; keep it so, as
    // the object may be gone by then.
    Async::Task<> RunUntilCancelled(Async::CancellationToken token) {
        try {
            const std::function<bool()> never = [] { return false; };
            co_await Async::WaitUntil(never, token);
        } catch (const Async::OperationCanceled&) {
            Journal().push_back(AtFrame("Cancelled"));
        }
    }

    std::shared_ptr<Counter> counter;
};

struct Wired : public Eng::Component {
    using Inject = DI::Args<std::shared_ptr<Counter>>;
    // Runs before OnWake when a container injects the component, which is what the line written by
    // OnWake records.
    void Construct(std::shared_ptr<Counter> injected) { counter = std::move(injected); }
    void OnWake() override { Journal().push_back(counter ? "Wired wakes injected" : "Wired wakes empty"); }
    // Drops the reference with the component, so that the counter is not kept alive by a pointer
    // to a destroyed component.
    void OnDestroy() override { counter.reset(); }
    std::shared_ptr<Counter> counter;
};

struct RootScope : public DI::ContainerScope {
    // Counter is registered for the two others, which both inject it. Wired is not created here
    // but looked up among the objects under this scope's transform.
    void Configure(DI::ContainerBuilder& builder) override {
        builder.Register<Counter>(DI::Lifetime::Singleton);
        builder.Register<Entries>(DI::Lifetime::Singleton).AsInterfaces();
        builder.RegisterComponentUnder<Wired>(Transform());
    }
};

struct Scoped : public virtual Eng::Managed {};

struct ChildScope : public DI::ContainerScope {
    void Configure(DI::ContainerBuilder& builder) override { builder.Register<Scoped>(DI::Lifetime::Scoped); }
};

// Its object has no Wired beneath it in the test that uses it, so the lookup makes the container
// build fail.
struct FailingScope : public DI::ContainerScope {
    void Configure(DI::ContainerBuilder& builder) override { builder.RegisterComponentUnder<Wired>(Transform()); }
};

// Lies under no scope of its template instance, so the instantiating container injects it.
struct Unscoped : public Eng::Component, public virtual DI::IInjectable {
    using Inject = DI::Args<std::shared_ptr<Counter>>;
    void Construct(std::shared_ptr<Counter> injected) { counter = std::move(injected); }
    // Passes the concrete type to InjectInto, which needs it to find Inject and Construct; the
    // caller knows only the IInjectable interface.
    void InjectFrom(DI::Container& container) override { DI::InjectInto(container, *this); }
    void OnDestroy() override { counter.reset(); }
    std::shared_ptr<Counter> counter;
};

class ContainerScopeTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        // The hierarchy and the parent link are set up inside the callback, so they are in place
        // when the scopes wake and build their containers.
        Engine().BuildScene("Level", [this](Eng::Scene& scene) {
            auto rootObject = scene.CreateChild("Root");
            root = rootObject->AddComponent<RootScope>();
            rootObject->CreateChild("Wire")->AddComponent<Wired>();
            auto childObject = rootObject->CreateChild("Child");
            child = childObject->AddComponent<ChildScope>();
            child->parent = root;
        });
    }

    std::shared_ptr<RootScope> root;
    std::shared_ptr<ChildScope> child;
};

TEST_F(ContainerScopeTest, WakeBuildsInjectsAndRunsEntryPointsInTheirPhases) {
    // Both lines come from waking in frame 0: the container is built and its Initialize entries
    // run before the component beneath the scope wakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Initialize f0", "Wired wakes injected"}));
    EXPECT_EQ(root->OriginText(), "Root (RootScope)");
    EXPECT_EQ(root->Container()->OriginText(), "Root (RootScope)");
    RunFrames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Initialize f0", "Wired wakes injected", "StartAsync f1", "Tick f1",
                                                   "Tick f2"}));
    // The child registers no Counter, so the request goes up to the root's singleton.
    EXPECT_TRUE(Eng::SameObject(child->Resolve<Counter>(), root->Resolve<Counter>()));
    EXPECT_NE(child->Resolve<Scoped>(), nullptr);

    Journal().clear();
    // Held here so that the count can still be read once the container has let go of it.
    const auto counter = root->Resolve<Counter>();
    Eng::Destroy(root->SceneObjectPtr());
    RunFrames(3);
    // Marked for destruction after frame 2: no tick from then on, disposal in frame 3's destruction phase, the
    // token's waits cancelled in the next update phase.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Dispose f3", "Cancelled f4"}));
    // The ticks of frames 1 and 2; a tick in frame 3 would make it 3.
    EXPECT_EQ(counter->count, 2);
    // The child's container goes first, while its parent still exists.
    ExpectSequence({{"di", "Level/Root", "Build", {}},
                    {"di", "Level/Root/Child", "Dispose", {}},
                    {"di", "Level/Root", "Dispose", {}}});
    EXPECT_EQ(root->Container(), nullptr);
    EXPECT_THROW((void)child->Resolve<Counter>(), DI::ContainerError);
}

TEST_F(ContainerScopeTest, OverrideParentsScopesMadeMeanwhileAndTemplatesAreInjected) {
    const Scenes::Template templ{"Item", [](Eng::SceneObject& object) {
                                     object.CreateChild("Loose")->AddComponent<Unscoped>();
                                     auto scoped = object.CreateChild("Scoped");
                                     scoped->AddComponent<ChildScope>();
                                     scoped->AddComponent<Unscoped>();
                                 }};
    // The instance is placed under the child scope's object but created through the root scope.
    // These differ on purpose: the new container must take its parent from the root, not from its
    // place in the scene.
    const auto instance = root->CreateChildFromTemplate(templ, child->SceneObjectPtr());
    const auto itemScope = instance->FindComponentUnder<ChildScope>();
    ASSERT_NE(itemScope->Container(), nullptr);
    EXPECT_EQ(itemScope->Container()->Parent(), root->Container());
    const auto unscoped = instance->FindComponentsUnder<Unscoped>();
    ASSERT_EQ(unscoped.size(), 2u);
    // Found in creation order: the one under Loose first, then the one beside the scope.
    EXPECT_NE(unscoped[0]->counter, nullptr) << "under no scope: injected by the instantiating container";
    EXPECT_EQ(unscoped[1]->counter, nullptr) << "under the instance's scope: left to that scope";

    // Nested guards: the latest alive wins, and each removes only its own entry.
    auto outer = std::make_unique<DI::ParentOverride>(*child);
    {
        const DI::ParentOverride inner(*root);
        EXPECT_EQ(DI::ParentOverride::Current(), std::static_pointer_cast<DI::ContainerScope>(root));
        // Released out of order: the outer guard goes while the inner one is alive, and the inner
        // one must stay current.
        outer.reset();
        EXPECT_EQ(DI::ParentOverride::Current(), std::static_pointer_cast<DI::ContainerScope>(root));
    }
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
    // With both guards gone and no parent set, a scope made directly in the scene gets a container
    // without a parent.
    const auto loose = Engine().ActiveScene()->CreateChild("Loose");
    loose->AddComponent<ChildScope>();
    EXPECT_EQ(loose->FindComponent<ChildScope>()->Container()->Parent(), nullptr);
}

TEST_F(ContainerScopeTest, OverrideParentsTheRootScopeOfTheBuildAndNestedScopesKeepTheParentContentGaveThem) {
    // Weak, so that the template's stored callback does not keep the scope alive.
    const std::weak_ptr<DI::ContainerScope> elsewhere = child;
    const Scenes::Template templ{"Nest", [elsewhere](Eng::SceneObject& object) {
                                     const auto outer = object.AddComponent<ChildScope>();
                                     outer->parent = elsewhere;
                                     object.CreateChild("Inner")->AddComponent<ChildScope>()->parent = outer;
                                     object.CreateChild("Orphan")->AddComponent<ChildScope>();
                                 }};
    // Under the fixture's child scope, which was built under no override: the instance's root scope is a root of
    // the build.
    const auto instance = root->CreateChildFromTemplate(templ, child->SceneObjectPtr());
    const auto scopes = instance->FindComponentsUnder<ChildScope>();
    ASSERT_EQ(scopes.size(), 3u);
    // Rows match the order in which the scopes are found: the instance root, Inner, Orphan. The
    // size check above must come first, because the second row reads scopes[0].
    const struct {
        const char* scope;
        std::shared_ptr<DI::Container> expectedParent;
    } cases[] = {
        {.scope = "the root scope, whose content parent is elsewhere", .expectedParent = root->Container()},
        {.scope = "a nested scope with a content parent", .expectedParent = scopes[0]->Container()},
        {.scope = "a nested scope without one", .expectedParent = root->Container()},
    };
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        SCOPED_TRACE(cases[i].scope);
        ASSERT_NE(scopes[i]->Container(), nullptr);
        EXPECT_EQ(scopes[i]->Container()->Parent(), cases[i].expectedParent);
    }
}

TEST_F(ContainerScopeTest, FailedBuildIsAnErrorLineAndLeavesNoContainer) {
    const auto object = Engine().ActiveScene()->CreateChild("Broken");
    // The failure does not escape AddComponent. It is logged, and the scope stays in the scene
    // without a container, so a later Resolve throws.
    const auto scope = object->AddComponent<FailingScope>();
    ExpectErrorLine("No Wired under Level/Broken");
    EXPECT_EQ(scope->Container(), nullptr);
    EXPECT_THROW((void)scope->Resolve<Counter>(), DI::ContainerError);
}

}  // namespace
