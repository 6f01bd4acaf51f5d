/*
 * Checks lookup of services by enum key, where a member has one key or several, and the enumerable
 * that holds such members. The fixture registers a lazy resolver for each member interface, lets
 * the test add its members, builds a container and gives the provider the resolver that fits it.
 * Members are resolved at the first lookup and not when the provider is made, so a failing
 * constructor or a duplicate key comes out of TryGet or Remove.
 */
#include "core/di/keyed/KeyedProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/enumerable/KavuEnumerable.h"
#include "core/di/keyed/KeyedMultipleProvider.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::DI::Keyed;
using namespace Kavu::Brask::Core::DI::Enumerable;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

// Pairs of name and value from which KAVU_ENUM makes the enum. No group is registered under Fall
// or Slide, so they serve as missing keys in the group tests.
#define KAVU_TEST_STATE(X) X(Run, 1) X(Jump, 2) X(Fall, 3) X(Slide, 4)
KAVU_ENUM(TestState, std::int32_t, KAVU_TEST_STATE);

struct IGroup : public virtual IKeyed<TestState> {
    using Bases = DI::List<IKeyed<TestState>>;
};

template <TestState S>
struct Group : public virtual IGroup, public virtual Eng::Managed {
    using Interfaces = DI::List<IGroup>;
    // The key is part of the type, so Group<Run> and Group<Jump> are separate classes that can be
    // registered side by side.
    TestState Key() const override { return S; }
};

struct IHandler : public virtual IKeyedMultiple<TestState> {
    using Bases = DI::List<IKeyedMultiple<TestState>>;
};

struct ThreeStates : public virtual IHandler, public virtual Eng::Managed {
    using Interfaces = DI::List<IHandler>;
    std::vector<TestState> Keys() const override { return {TestState::Run, TestState::Jump, TestState::Fall}; }
};
struct JumpAgain : public virtual IHandler, public virtual Eng::Managed {
    using Interfaces = DI::List<IHandler>;
    // Clashes with ThreeStates on Jump alone. Slide is its own key, which lets a test ask for a
    // key that is not the duplicate one.
    std::vector<TestState> Keys() const override { return {TestState::Slide, TestState::Jump}; }
};

struct Unbuildable : public virtual IGroup, public virtual Eng::Managed {
    using Interfaces = DI::List<IGroup>;
    // Registering this class works; the failure appears when a lookup makes the container build
    // it.
    Unbuildable() { throw std::runtime_error("no animator"); }
    TestState Key() const override { return TestState::Run; }
};

using GroupProvider = KeyedProvider<TestState, EnumerableLazyResolver<IGroup>, IGroup>;
using HandlerProvider = KeyedMultipleProvider<TestState, EnumerableLazyResolver<IHandler>, IHandler>;

class KeyedProviderTest : public Kavu::Testing::EngineFixture {
protected:
    // Works for the two provider aliases above: GroupProvider gets the group resolver, and another
    // P is given the handler resolver.
    template <class P>
    std::shared_ptr<P> Provider(const std::function<void(DI::ContainerBuilder&)>& registrations) {
        DI::ContainerBuilder builder;
        builder.Register<EnumerableLazyResolver<IGroup>>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<EnumerableLazyResolver<IHandler>>(DI::Lifetime::Singleton).AsSelf();
        registrations(builder);
        // Kept in the fixture because the provider resolves its members at a later lookup, when
        // the container must still be there. A test may call this more than once, so there can be
        // several containers.
        _containers.push_back(builder.Build());
        using R = std::conditional_t<std::is_same_v<P, GroupProvider>, EnumerableLazyResolver<IGroup>,
                                     EnumerableLazyResolver<IHandler>>;
        return std::make_shared<P>(_containers.back()->Resolve<R>());
    }
    void TearDown() override {
        for (auto& container : _containers) {
            container->Dispose();
        }
        EngineFixture::TearDown();
    }
    std::vector<std::shared_ptr<DI::Container>> _containers;
};

TEST_F(KeyedProviderTest, FindsEachMemberUnderItsKeyAndRemoveHidesOnlyThatKey) {
    auto provider = Provider<GroupProvider>([](DI::ContainerBuilder& builder) {
        builder.Register<Group<TestState::Run>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Group<TestState::Jump>>(DI::Lifetime::Singleton).AsInterfaces();
    });
    std::shared_ptr<IGroup> found;
    ASSERT_TRUE(provider->TryGet(TestState::Jump, found));
    EXPECT_EQ(found->Key(), TestState::Jump);
    // A miss also resets found, which still held the Jump group from the lookup before.
    EXPECT_FALSE(provider->TryGet(TestState::Fall, found));
    EXPECT_EQ(found, nullptr);
    provider->Remove(TestState::Jump);
    // Slide has no member: removing an absent key does nothing and leaves Run in place.
    provider->Remove(TestState::Slide);
    EXPECT_FALSE(provider->TryGet(TestState::Jump, found));
    EXPECT_TRUE(provider->TryGet(TestState::Run, found));

    // With no members registered, a lookup is a plain miss and not an error.
    auto empty = Provider<GroupProvider>([](DI::ContainerBuilder&) {});
    EXPECT_FALSE(empty->TryGet(TestState::Run, found));
}

TEST_F(KeyedProviderTest, MultipleKeysFindOneMemberUnderEach) {
    auto provider = Provider<HandlerProvider>(
        [](DI::ContainerBuilder& builder) { builder.Register<ThreeStates>(DI::Lifetime::Singleton).AsInterfaces(); });
    std::shared_ptr<IHandler> first;
    ASSERT_TRUE(provider->TryGet(TestState::Run, first));
    for (const auto state : {TestState::Jump, TestState::Fall}) {
        std::shared_ptr<IHandler> found;
        ASSERT_TRUE(provider->TryGet(state, found));
        // The same object under its three keys, not one object for each key.
        EXPECT_EQ(found, first);
    }
}

TEST_F(KeyedProviderTest, DuplicateKeyFailsTheFirstAndEveryLaterLookup) {
    auto groups = Provider<GroupProvider>([](DI::ContainerBuilder& builder) {
        builder.Register<Group<TestState::Run>>(DI::Lifetime::Singleton).AsInterfaces();
        // Brings a second object with the key Run. The different lifetime does not prevent the
        // clash.
        builder.Register<Group<TestState::Run>>(DI::Lifetime::Transient).AsInterfaces();
    });
    auto handlers = Provider<HandlerProvider>([](DI::ContainerBuilder& builder) {
        builder.Register<ThreeStates>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<JumpAgain>(DI::Lifetime::Singleton).AsInterfaces();
    });
    std::shared_ptr<IGroup> group;
    std::shared_ptr<IHandler> handler;
    // Two rounds, because a first failure must not leave a half-filled state that the next lookup
    // would accept. The keys looked up are not the duplicate ones: Jump has no group and Slide
    // belongs to JumpAgain alone, so one clash makes the whole provider unusable.
    for (int lookup = 0; lookup < 2; ++lookup) {
        SCOPED_TRACE(lookup);
        EXPECT_THROW((void)groups->TryGet(TestState::Jump, group), std::invalid_argument);
        EXPECT_THROW(groups->Remove(TestState::Run), std::invalid_argument);
        EXPECT_THROW((void)handlers->TryGet(TestState::Slide, handler), std::invalid_argument);
    }
}

TEST_F(KeyedProviderTest, MemberThatCannotBeBuiltIsWrappedAndMissingResolverRefused) {
    // The provider is created without trouble; the constructor's exception comes out of TryGet,
    // wrapped.
    auto provider = Provider<GroupProvider>(
        [](DI::ContainerBuilder& builder) { builder.Register<Unbuildable>(DI::Lifetime::Singleton).AsInterfaces(); });
    std::shared_ptr<IGroup> found;
    const auto data = ExpectKavuException([&] { (void)provider->TryGet(TestState::Run, found); },
                                          "Cannot resolve enumerable", {"type", "innerException"});
    EXPECT_NE(DataValue(data, "type").find("IGroup"), std::string::npos);
    // Holds the container's message followed by the type and text of the exception that the
    // constructor threw.
    EXPECT_EQ(DataValue(data, "innerException"), "Cannot build Unbuildable: runtime_error: no animator");

    // A missing resolver is refused in the constructor, without waiting for a lookup.
    const auto missing = ExpectKavuException([] { GroupProvider provider(nullptr); }, "Argument cannot be null",
                                             {"argumentName", "origin"});
    EXPECT_EQ(DataValue(missing, "argumentName"), "enumerableLazyResolver");
}

// Needs neither container nor engine: the members are made by hand.
TEST(KavuEnumerableTest, KeepsItsOwnCopyInOrderAndRefusesNulls) {
    std::vector<std::shared_ptr<IGroup>> source = {std::make_shared<Group<TestState::Jump>>(),
                                                   std::make_shared<Group<TestState::Run>>()};
    KavuEnumerable<IGroup> enumerable(source);
    // Emptying the source shows that the enumerable has a vector of its own; one that referred to
    // source would now yield no keys.
    source.clear();
    std::vector<TestState> keys;
    for (const auto& group : enumerable) {
        keys.push_back(group->Key());
    }
    // The given order is kept, Jump (2) before Run (1), so the members are not sorted by key.
    EXPECT_EQ(keys, (std::vector<TestState>{TestState::Jump, TestState::Run}));

    // nullopt stands for a collection that is absent. It fails with a different error from a
    // collection that is there but holds a null, where the data names the element type.
    ExpectKavuException([] { KavuEnumerable<IGroup> missing(std::nullopt); }, "Argument cannot be null",
                        {"argumentName", "origin"});
    const auto data =
        ExpectKavuException([] { KavuEnumerable<IGroup> withNull(std::vector<std::shared_ptr<IGroup>>{nullptr}); },
                            "KavuEnumerable contains null element.", {"Type"});
    EXPECT_EQ(DataValue(data, "Type"), "IGroup");
}

}  // namespace
