/*
 * Checks the dependency container by itself, without scopes: lifetimes, lookup through parents,
 * injection, error messages, entry points and disposal. Each test fills a ContainerBuilder, builds
 * a container, often adds a child whose parent is the first, and then resolves types from both.
 * The small types below each stand for one situation, such as a cycle, a throwing constructor or a
 * type that logs its disposal. Those that log share a journal, which gives the order of
 * initialising and disposing.
 */
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerError.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using DI::Lifetime;

// Shared by all tests in this program part, so SetUp empties it before each one.
std::vector<std::string>& ContainerJournal() {
    static std::vector<std::string> journal;
    return journal;
}

struct IBase {
    virtual ~IBase() = default;
};
// Bases names the interface's own parents, so listing IFirst in a type's Interfaces also exposes
// IBase.
struct IFirst : public virtual IBase {
    using Bases = DI::List<IBase>;
};
struct ISecond {
    virtual ~ISecond() = default;
};

// Has two unrelated interfaces, so that one object can be requested through different base
// pointers. Such pointers may hold different addresses, which is why the tests compare them with
// SameObject.
struct Service : public virtual IFirst, public virtual ISecond, public virtual Eng::Managed {
    using Interfaces = DI::List<IFirst, ISecond>;
};

// A second implementation of IFirst, used to tell which registration wins and in what order all of
// them are returned.
struct Other : public virtual IFirst, public virtual Eng::Managed {
    using Interfaces = DI::List<IFirst>;
};

struct Leaf : public virtual Eng::Managed {};

// Takes one argument of each kind the container can supply: an object, the resolver itself, all
// implementations of an interface, a cancellation token and a plain value. Inject must list the
// same types in the same order as the constructor.
struct Consumer : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<Leaf>, std::shared_ptr<DI::IResolver>, std::vector<std::shared_ptr<IFirst>>,
                            Kavu::Platform::Async::CancellationToken, int>;
    Consumer(std::shared_ptr<Leaf> leaf, std::shared_ptr<DI::IResolver> resolver,
             std::vector<std::shared_ptr<IFirst>> firsts, Kavu::Platform::Async::CancellationToken token, int number)
        : leaf(std::move(leaf)),
          resolver(std::move(resolver)),
          firsts(std::move(firsts)),
          token(std::move(token)),
          number(number) {}
    std::shared_ptr<Leaf> leaf;
    std::shared_ptr<DI::IResolver> resolver;
    std::vector<std::shared_ptr<IFirst>> firsts;
    Kavu::Platform::Async::CancellationToken token;
    int number;
};

// The number makes each instantiation a separate type with its own registration, and identifies it
// in the journal.
template <int N>
struct Disposable : public virtual DI::IDisposable, public virtual Eng::Managed {
    void Dispose() override { ContainerJournal().push_back("Dispose " + std::to_string(N)); }
};

// Keeps neither argument. It exists to make the container build 2 and then 3 as dependencies,
// which fixes their place in the disposal order.
struct NeedsDisposables : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<Disposable<2>>, std::shared_ptr<Disposable<3>>>;
    NeedsDisposables(std::shared_ptr<Disposable<2>>, std::shared_ptr<Disposable<3>>) {}
};

// Declared ahead because the three types form a ring: A needs B, B needs C and C needs A.
struct CycleB;
struct CycleA : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleC : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<CycleA>>;
    explicit CycleC(std::shared_ptr<CycleA>) {}
};
struct CycleB : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<CycleC>>;
    explicit CycleB(std::shared_ptr<CycleC>) {}
};

struct Faulty : public virtual Eng::Managed {
    Faulty() { throw std::runtime_error("boom"); }
};
// Fails through its dependency, to show which of the two types the error names.
struct NeedsFaulty : public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<Faulty>>;
    explicit NeedsFaulty(std::shared_ptr<Faulty>) {}
};

template <int N>
struct Entry : public virtual DI::IInitializeEntry, public virtual Eng::Managed {
    using Interfaces = DI::List<DI::IInitializeEntry>;
    void Initialize() override { ContainerJournal().push_back("Initialize " + std::to_string(N)); }
};

// Its dependency is built before Initialize throws, so the failed build has an object that must be
// disposed.
struct FailingEntry : public virtual DI::IInitializeEntry, public virtual Eng::Managed {
    using Interfaces = DI::List<DI::IInitializeEntry>;
    using Inject = DI::Args<std::shared_ptr<Disposable<7>>>;
    explicit FailingEntry(std::shared_ptr<Disposable<7>>) {}
    void Initialize() override { throw std::runtime_error("initialise failed"); }
};

template <int N>
struct Numbered : public virtual Eng::Managed {
    static constexpr int Number = N;
};

// The comma fold registers the types from left to right, 0 first.
template <int... N>
void RegisterNumbered(DI::ContainerBuilder& builder, std::integer_sequence<int, N...>) {
    (builder.Register<Numbered<N>>(Lifetime::Singleton), ...);
}

// Resolves every type in the sequence. A lookup that mixed up two types would fail to resolve or
// give the wrong object; braces keep the evaluation in order.
template <int... N>
std::vector<int> ResolveNumbered(DI::Container& container, std::integer_sequence<int, N...>) {
    return {container.Resolve<Numbered<N>>()->Number...};
}

// Throws something not derived from std::exception, so there is no message to pass on.
struct ThrowsAnInt : public virtual Eng::Managed {
    ThrowsAnInt() { throw 7; }
};

// Construct is called when a container injects the component, not when it is added to an object,
// so the test can place one in a scene without a throw.
struct Wiring : public Eng::Component {
    using Inject = DI::Args<std::shared_ptr<Leaf>>;
    void Construct(std::shared_ptr<Leaf>) { throw std::logic_error("not wired"); }
};

// An entry point, so Build creates it without a Resolve. It keeps a second reference to the leaf,
// which means the leaf can go away only after this object does.
struct HoldsEverything : public virtual DI::IInitializeEntry, public virtual Eng::Managed {
    using Interfaces = DI::List<DI::IInitializeEntry>;
    using Inject = DI::Args<std::shared_ptr<Leaf>, std::shared_ptr<DI::IResolver>>;
    HoldsEverything(std::shared_ptr<Leaf> leaf, std::shared_ptr<DI::IResolver>) : leaf(std::move(leaf)) {}
    void Initialize() override {}
    std::shared_ptr<Leaf> leaf;
};

class ContainerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ContainerJournal().clear();
    }
    // Disposes in reverse, so children go before the parents they were built on, and before the
    // engine shuts down. Containers a test has already disposed are disposed again here, so
    // Dispose must accept a second call.
    void TearDown() override {
        for (auto it = _built.rbegin(); it != _built.rend(); ++it) {
            (*it)->Dispose();
        }
        _built.clear();
        EngineFixture::TearDown();
    }

    // Keeps the container for TearDown. If the builder throws, nothing is added. A test that
    // checks whether a container is released must call the builder directly, since this list would
    // hold it.
    std::shared_ptr<DI::Container> Build(DI::ContainerBuilder& builder) {
        _built.push_back(builder.Build());
        return _built.back();
    }

    std::vector<std::shared_ptr<DI::Container>> _built;
};

TEST_F(ContainerTest, SingletonIsOneObjectUnderEveryExposedTypeAndInChildren) {
    DI::ContainerBuilder builder;
    builder.Register<Service>(Lifetime::Singleton).AsInterfaces().AsSelf();
    auto root = Build(builder);
    DI::ContainerBuilder childBuilder;
    // The parent must be set before the child is built.
    childBuilder.SetParent(root);
    auto child = Build(childBuilder);

    const auto self = root->Resolve<Service>();
    EXPECT_TRUE(Eng::SameObject(self, root->Resolve<IFirst>()));
    EXPECT_TRUE(Eng::SameObject(self, root->Resolve<ISecond>()));
    EXPECT_TRUE(Eng::SameObject(self, root->Resolve<IBase>())) << "the Bases of a listed interface are exposed";
    EXPECT_TRUE(Eng::SameObject(self, child->Resolve<ISecond>()));
}

TEST_F(ContainerTest, TransientIsNewEachTimeAndScopedIsOnePerResolvingContainer) {
    DI::ContainerBuilder builder;
    builder.Register<Leaf>(Lifetime::Transient);
    builder.Register<Service>(Lifetime::Scoped).AsInterfaces();
    auto root = Build(builder);
    DI::ContainerBuilder childBuilder;
    childBuilder.SetParent(root);
    auto child = Build(childBuilder);

    EXPECT_NE(root->Resolve<Leaf>(), root->Resolve<Leaf>());
    // Scoped still means one object within a container, whichever interface is asked for.
    EXPECT_TRUE(Eng::SameObject(root->Resolve<IFirst>(), root->Resolve<ISecond>()));
    EXPECT_TRUE(Eng::SameObject(child->Resolve<IFirst>(), child->Resolve<IFirst>()));
    EXPECT_FALSE(Eng::SameObject(root->Resolve<IFirst>(), child->Resolve<IFirst>()));
}

TEST_F(ContainerTest, LastRegistrationWinsAndAllComeFromTheNearestContainerInOrder) {
    DI::ContainerBuilder builder;
    builder.Register<Service>(Lifetime::Singleton).AsInterfaces();
    builder.Register<Other>(Lifetime::Singleton).AsInterfaces();
    auto root = Build(builder);
    DI::ContainerBuilder childBuilder;
    childBuilder.SetParent(root);
    // Exposed only as IFirst, and registered in the child alone, so the child has one
    // implementation where the root has two.
    childBuilder.Register<Other>(Lifetime::Scoped).As<IFirst>();
    auto child = Build(childBuilder);
    DI::ContainerBuilder emptyChildBuilder;
    emptyChildBuilder.SetParent(root);
    // Has no registrations of its own, so its lookups, ResolveAll included, fall through to the
    // root.
    auto emptyChild = Build(emptyChildBuilder);

    // Other was registered after Service, so a single Resolve picks it.
    EXPECT_NE(std::dynamic_pointer_cast<Other>(root->Resolve<IFirst>()), nullptr);
    const auto rootAll = root->ResolveAll<IFirst>();
    ASSERT_EQ(rootAll.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Service>(rootAll[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Other>(rootAll[1]), nullptr);
    EXPECT_EQ(child->ResolveAll<IFirst>().size(), 1u) << "parents are not merged in";
    EXPECT_EQ(emptyChild->ResolveAll<IFirst>().size(), 2u);
    // Asking for all of an unregistered type gives an empty list, while a single Resolve of one
    // throws.
    EXPECT_TRUE(root->ResolveAll<Leaf>().empty());
}

TEST_F(ContainerTest, InjectsObjectsTheBuildingContainerAllOfATypeTheTokenAndValues) {
    DI::ContainerBuilder builder;
    builder.Register<Leaf>(Lifetime::Singleton);
    builder.Register<Service>(Lifetime::Singleton).AsInterfaces();
    builder.Register<Other>(Lifetime::Singleton).AsInterfaces();
    builder.Register<Consumer>(Lifetime::Singleton);
    // The same class again, exposed under another type so that both registrations can be reached
    // separately.
    builder.Register<Consumer>(Lifetime::Scoped).As<Eng::Managed>();
    // Counts calls of the value's function: the first gives 41, the second 42, so the number shows
    // which container made the value and whether it was cached.
    int made = 0;
    builder.RegisterValue<int>([&made](DI::IResolver&) { return 40 + ++made; });
    auto root = Build(builder);
    DI::ContainerBuilder childBuilder;
    childBuilder.SetParent(root);
    auto child = Build(childBuilder);

    // Requested through the child but built by the root, which owns the singleton. The root makes
    // its value here, hence 41.
    const auto singleton = child->Resolve<Consumer>();
    EXPECT_TRUE(Eng::SameObject(singleton->resolver, std::static_pointer_cast<DI::IResolver>(root)))
        << "a singleton gets the registering container";
    EXPECT_EQ(singleton->leaf, root->Resolve<Leaf>());
    EXPECT_EQ(singleton->firsts.size(), 2u);
    EXPECT_EQ(singleton->number, 41);
    const auto scoped = std::dynamic_pointer_cast<Consumer>(child->Resolve<Eng::Managed>());
    EXPECT_TRUE(Eng::SameObject(scoped->resolver, std::static_pointer_cast<DI::IResolver>(child)))
        << "a scoped object gets the resolving container";
    EXPECT_EQ(scoped->number, 42) << "a value is made once per resolving container";
    // Still 42: the child returns the value it made for the scoped object. A further call of the
    // function would give 43.
    EXPECT_EQ(child->ResolveValue<int>(), 42);

    // Each token belongs to the container that built its object, so disposing the child cancels
    // the scoped object's token and leaves the singleton's alone.
    EXPECT_FALSE(scoped->token.IsCancellationRequested());
    child->Dispose();
    EXPECT_TRUE(scoped->token.IsCancellationRequested());
    EXPECT_FALSE(singleton->token.IsCancellationRequested());
}

TEST_F(ContainerTest, ContainerErrorsNameTheMissingTypeTheCycleAndTheCause) {
    DI::ContainerBuilder builder;
    // The ring mixes all three lifetimes, so detection cannot depend on just one of them. Build
    // succeeds here, because plain registrations are built when first resolved.
    builder.Register<CycleA>(Lifetime::Singleton);
    builder.Register<CycleB>(Lifetime::Transient);
    builder.Register<CycleC>(Lifetime::Scoped);
    builder.Register<Faulty>(Lifetime::Transient);
    builder.Register<NeedsFaulty>(Lifetime::Transient);
    auto root = Build(builder);

    // Catches the engine's base error and checks that it is in fact a ContainerError, so callers
    // may catch either type. The final return gives a readable mismatch when nothing is thrown.
    const auto messageOf = [](auto&& resolve) -> std::string {
        try {
            resolve();
        } catch (const Eng::InvalidOperationError& error) {
            EXPECT_NE(dynamic_cast<const DI::ContainerError*>(&error), nullptr);
            return error.what();
        }
        return "nothing thrown";
    };
    EXPECT_EQ(messageOf([&] { (void)root->Resolve<Leaf>(); }), "No registration for Leaf");
    EXPECT_EQ(messageOf([&] { (void)root->Resolve<CycleA>(); }),
              "Circular dependency: CycleA -> CycleB -> CycleC -> CycleA");
    EXPECT_EQ(messageOf([&] { (void)root->Resolve<Faulty>(); }), "Cannot build Faulty: runtime_error: boom");
    // The message matches the one above: the failure of an inner dependency passes through without
    // being wrapped again for NeedsFaulty.
    EXPECT_EQ(messageOf([&] { (void)root->Resolve<NeedsFaulty>(); }), "Cannot build Faulty: runtime_error: boom");
    EXPECT_EQ(messageOf([&] { (void)root->ResolveValue<int>(); }), "No registration for int");
    // A failed build leaves nothing half-made behind: the cycle can be reported again.
    EXPECT_EQ(messageOf([&] { (void)root->Resolve<CycleB>(); }),
              "Circular dependency: CycleB -> CycleC -> CycleA -> CycleB");
}

TEST_F(ContainerTest, DisposesWhatItBuiltInReverseBuildOrderThenRefusesToResolve) {
    DI::ContainerBuilder builder;
    // The build order comes from the Resolve calls below, not from these lines: 1, then 2 and 3 as
    // dependencies, then 4 and 6. The instance 5 is made by the test, not by the container.
    builder.Register<Disposable<1>>(Lifetime::Singleton);
    builder.Register<Disposable<2>>(Lifetime::Scoped);
    builder.Register<Disposable<3>>(Lifetime::Singleton);
    builder.Register<Disposable<4>>(Lifetime::Transient);
    builder.RegisterInstance(std::make_shared<Disposable<5>>());
    builder.RegisterFactory<Disposable<6>>([](DI::IResolver&) { return std::make_shared<Disposable<6>>(); },
                                           Lifetime::Singleton);
    builder.Register<NeedsDisposables>(Lifetime::Singleton);
    auto root = Build(builder);
    (void)root->Resolve<Disposable<1>>();
    (void)root->Resolve<NeedsDisposables>();
    (void)root->Resolve<Disposable<4>>();
    (void)root->Resolve<Disposable<5>>();
    (void)root->Resolve<Disposable<6>>();
    DI::ContainerBuilder childBuilder;
    childBuilder.SetParent(root);
    auto child = Build(childBuilder);
    // Weak, but it can still be locked after Dispose, since the local root and the fixture's list
    // both hold the container.
    std::weak_ptr<DI::IResolver> weakRoot = root;

    root->Dispose();

    // Reverse order of building. 4 is missing because a transient is not tracked for disposal, and
    // 5 because an instance passed in stays with its owner. The factory's 6 counts as built by the
    // container.
    EXPECT_EQ(ContainerJournal(), (std::vector<std::string>{"Dispose 6", "Dispose 3", "Dispose 2", "Dispose 1"}));
    // The child was not disposed itself, but its request goes up to the disposed root and must be
    // refused with the same message.
    for (const auto& resolver : {weakRoot.lock(), std::shared_ptr<DI::IResolver>(child)}) {
        ASSERT_NE(resolver, nullptr) << "the test still holds the root";
        try {
            (void)resolver->Resolve<Disposable<1>>();
            ADD_FAILURE() << "resolved through a disposed container";
        } catch (const DI::ContainerError& error) {
            EXPECT_STREQ(error.what(), "container disposed");
        }
    }
}

TEST_F(ContainerTest, BuildsEntryPointsInRegistrationOrderAndDisposesAFailedBuild) {
    DI::ContainerBuilder builder;
    // 2 is registered before 1, so the expected order cannot come from sorting by number. The
    // lifetimes differ as well: singleton and scoped entries are both started by Build.
    builder.Register<Entry<2>>(Lifetime::Singleton).AsInterfaces();
    builder.Register<Disposable<1>>(Lifetime::Singleton).AsSelf();
    builder.Register<Entry<1>>(Lifetime::Scoped).AsInterfaces();
    auto root = Build(builder);
    EXPECT_EQ(ContainerJournal(), (std::vector<std::string>{"Initialize 2", "Initialize 1"}));
    EXPECT_EQ(root->ResolveAll<DI::IInitializeEntry>().size(), 2u);

    ContainerJournal().clear();
    DI::ContainerBuilder failing;
    failing.Register<Disposable<7>>(Lifetime::Singleton);
    failing.Register<FailingEntry>(Lifetime::Singleton).AsInterfaces();
    // The builder is called directly, as no container comes out of it. The objects already made
    // are disposed before the exception reaches the caller, which leaves one line in the journal.
    EXPECT_THROW((void)failing.Build(), std::runtime_error);
    EXPECT_EQ(ContainerJournal(), (std::vector<std::string>{"Dispose 7"}));
}

TEST_F(ContainerTest, EachOfManyTypesAndItsQualifiedFormResolvesItsOwnRegistration) {
    // Forty types, 0 to 39, enough that lookup has to keep many registrations apart.
    constexpr auto numbers = std::make_integer_sequence<int, 40>{};
    DI::ContainerBuilder builder;
    RegisterNumbered(builder, numbers);
    auto root = Build(builder);
    DI::ContainerBuilder childBuilder;
    childBuilder.SetParent(root);
    childBuilder.Register<Numbered<3>>(Lifetime::Scoped);
    auto child = Build(childBuilder);

    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ResolveNumbered(*root, numbers), expected);
    // The child's own registration of 3 does not alter the list, because Number depends on the
    // type and not on the instance.
    EXPECT_EQ(ResolveNumbered(*child, numbers), expected);
    // A const-qualified request finds the same registration and the same singleton.
    EXPECT_EQ(root->Resolve<const Numbered<5>>(), root->Resolve<Numbered<5>>());
    EXPECT_NE(child->Resolve<Numbered<3>>(), root->Resolve<Numbered<3>>()) << "the child's own registration wins";
    EXPECT_EQ(child->Resolve<Numbered<4>>(), root->Resolve<Numbered<4>>());
}

// Runs one row for each step that can throw. The first three rows fail when the type is resolved.
// The two component rows fail inside Build, because components are looked up and injected there;
// they have no resolve function, and an empty std::function would throw an error that the handler
// does not catch.
TEST_F(ContainerTest, EveryFailureOfABuildStepBecomesTheContainersErrorNamingTheType) {
    const auto object = Engine().CreateScene("Level")->CreateChild("Wired");
    object->AddComponent<Wiring>();
    // Has no Wiring beneath it, so the lookup row finds nothing.
    const auto bare = Engine().ActiveScene()->CreateChild("Bare");
    const struct {
        const char* step;
        std::function<void(DI::ContainerBuilder&)> configure;
        std::function<void(DI::Container&)> resolve;
        std::string message;
    } cases[] = {
        {.step = "constructor",
         .configure = [](DI::ContainerBuilder& builder) { builder.Register<Faulty>(Lifetime::Singleton); },
         .resolve = [](DI::Container& container) { (void)container.Resolve<Faulty>(); },
         .message = "Cannot build Faulty: runtime_error: boom"},
        {.step = "a throw of no exception type",
         .configure = [](DI::ContainerBuilder& builder) { builder.Register<ThrowsAnInt>(Lifetime::Transient); },
         .resolve = [](DI::Container& container) { (void)container.Resolve<ThrowsAnInt>(); },
         .message = "Cannot build ThrowsAnInt: unknown error"},
        {.step = "factory",
         .configure =
             [](DI::ContainerBuilder& builder) {
                 // The lambda needs its explicit return type, since a body that only throws would
                 // otherwise be deduced as void.
                 builder.RegisterFactory<Leaf>(
                     [](DI::IResolver&) -> std::shared_ptr<Leaf> { throw std::out_of_range("no leaf"); },
                     Lifetime::Scoped);
             },
         .resolve = [](DI::Container& container) { (void)container.Resolve<Leaf>(); },
         .message = "Cannot build Leaf: out_of_range: no leaf"},
        {.step = "component lookup",
         .configure =
             [&bare](DI::ContainerBuilder& builder) { builder.RegisterComponentUnder<Wiring>(bare->Transform()); },
         .resolve = nullptr,
         .message = "No Wiring under Level/Bare"},
        {.step = "component injection",
         .configure =
             [&object](DI::ContainerBuilder& builder) {
                 // Registered so that injection gets as far as calling Construct; without it the
                 // error would be about the missing Leaf.
                 builder.Register<Leaf>(Lifetime::Singleton);
                 builder.RegisterComponentUnder<Wiring>(object->Transform());
             },
         .resolve = nullptr,
         .message = "Cannot build Wiring: logic_error: not wired"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.step);
        DI::ContainerBuilder builder;
        row.configure(builder);
        try {
            auto container = Build(builder);
            row.resolve(*container);
            ADD_FAILURE() << "nothing thrown";
        } catch (const DI::ContainerError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

// Builds directly rather than through the fixture's helper, whose list would keep the parent alive
// and make the last checks fail.
TEST_F(ContainerTest, DisposalReleasesEverythingTheContainerHeld) {
    const auto held = std::make_shared<int>(5);
    std::weak_ptr<DI::Container> weakParent;
    // The lambda's scope ends the life of the builders and of the local parent pointer, so that
    // what remains alive is held by the returned container.
    const auto container = [&] {
        DI::ContainerBuilder parentBuilder;
        parentBuilder.Register<Other>(Lifetime::Singleton).AsSelf();
        auto parent = parentBuilder.Build();
        weakParent = parent;
        DI::ContainerBuilder builder;
        builder.SetParent(std::move(parent));
        builder.Register<Leaf>(Lifetime::Singleton);
        builder.Register<Service>(Lifetime::Scoped).AsInterfaces();
        builder.Register<HoldsEverything>(Lifetime::Singleton).AsInterfaces();
        builder.RegisterInstance(std::make_shared<Disposable<1>>());
        builder.RegisterValue<std::shared_ptr<int>>([held](DI::IResolver&) { return held; });
        return builder.Build();
    }();

    // Weak pointers to void can watch unrelated types in one list. The strong pointers returned by
    // Resolve are temporaries, gone by the end of the statement, so each object now lives through
    // the container alone.
    const std::vector<std::weak_ptr<void>> objects = {container->Resolve<Leaf>(), container->Resolve<IFirst>(),
                                                      container->Resolve<DI::IInitializeEntry>(),
                                                      container->Resolve<Disposable<1>>()};
    (void)container->ResolveValue<std::shared_ptr<int>>();
    // Three owners: the local variable, the capture in the registered function and the cached
    // value.
    EXPECT_EQ(held.use_count(), 3) << "the value cached, and the function that made it";

    container->Dispose();

    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_TRUE(objects[i].expired()) << "object " << i;
    }
    // Back to the local variable: disposal drops the registered functions as well as the values
    // they made.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(weakParent.expired()) << "the parent too, once nobody else holds it";
    EXPECT_EQ(container->Parent(), nullptr);
    EXPECT_TRUE(container->StartEntries().empty());
}

}  // namespace
