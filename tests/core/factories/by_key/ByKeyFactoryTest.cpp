/*
 * Checks factories that map an enum key to an implementation type and let the container build it.
 * A table class returns the map, the container registers the table and its handlers, and each call
 * looks up the key, resolves the mapped type and casts it to the handler interface. The tests take
 * each stage in turn: no row for the key, a type that cannot be built, a type that is not a
 * handler, and a disposed container. A second group covers tables that name types known only by a
 * declaration.
 */
#include "core/factories/by_key/ByKeyFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerError.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::Factories::ByKey;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

// The first table has no row for Girl, which makes it the missing key there. Unknown does have a
// row, one that leads to a type of the wrong kind.
#define KAVU_ITEM_KIND(X) X(Unknown, 0) X(Wall, 10) X(Chasm, 20) X(Girl, 30) X(Coin, 40) X(Box, 50)
KAVU_ENUM(ItemKind, std::int32_t, KAVU_ITEM_KIND);

struct IItemHandler {
    virtual ~IItemHandler() = default;
};
struct IItemHandlerFactory : public virtual IByKeyFactory<ItemKind, IItemHandler> {
    using Bases = DI::List<IByKeyFactory<ItemKind, IItemHandler>>;
};

struct ObstacleHandler : public virtual IItemHandler, public virtual Eng::Managed {};
struct CoinHandler : public virtual IItemHandler, public virtual Eng::Managed {};
// Registered like the others, so its lookup succeeds and the failure comes only when the container
// runs the constructor.
struct BrokenHandler : public virtual IItemHandler, public virtual Eng::Managed {
    BrokenHandler() { throw std::runtime_error("no path"); }
};
// Can be built, but does not derive from IItemHandler, so only the cast after resolving fails.
struct NotAHandler : public virtual Eng::Managed {};

// The sample table: written beside its implementations, one row per key, two keys sharing one implementation.
class DogItemHandlerFactory : public ByKeyFactory<ItemKind, IItemHandler>, public virtual IItemHandlerFactory {
public:
    using Interfaces = DI::List<IItemHandlerFactory>;
    using Inject = DI::Args<std::shared_ptr<DI::IResolver>>;
    using ByKeyFactory::ByKeyFactory;

    // The rows give types, not objects. Whether two calls share an object depends on the lifetime
    // under which each type is registered in SetUp.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {
            {ItemKind::Wall, DI::Impl::Of<ObstacleHandler>()}, {ItemKind::Chasm, DI::Impl::Of<ObstacleHandler>()},
            {ItemKind::Coin, DI::Impl::Of<CoinHandler>()},     {ItemKind::Box, DI::Impl::Of<BrokenHandler>()},
            {ItemKind::Unknown, DI::Impl::Of<NotAHandler>()},
        };
    }
};

class ByKeyFactoryTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        // Error data shows this origin as "DogScope", cut at the first blank.
        builder.SetOrigin("DogScope (PersonScope)");
        builder.Register<DogItemHandlerFactory>(DI::Lifetime::Singleton).AsInterfaces();
        // Handlers are registered as themselves because the table resolves them by concrete type;
        // the table is registered by its interface, which is how the tests ask for it.
        builder.Register<ObstacleHandler>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<CoinHandler>(DI::Lifetime::Transient).AsSelf();
        builder.Register<BrokenHandler>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<NotAHandler>(DI::Lifetime::Singleton).AsSelf();
        container = builder.Build();
        factory = container->Resolve<IItemHandlerFactory>();
    }
    void TearDown() override {
        // After the disposal test this is a second Dispose on the same container, so Dispose must
        // accept being repeated.
        container->Dispose();
        EngineFixture::TearDown();
    }
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<IItemHandlerFactory> factory;
};

TEST_F(ByKeyFactoryTest, LifetimeOfTheEntryDecidesWhetherCallsShareAnObject) {
    const auto wall = factory->Create(ItemKind::Wall);
    // Wall and Chasm both lead to ObstacleHandler, a singleton, so two different keys give one
    // object. CoinHandler is transient, and the same key gives a new object on each call.
    EXPECT_TRUE(Eng::SameObject(wall, factory->Create(ItemKind::Chasm)));
    EXPECT_FALSE(Eng::SameObject(factory->Create(ItemKind::Coin), factory->Create(ItemKind::Coin)));
    std::shared_ptr<IItemHandler> created;
    ASSERT_TRUE(factory->TryCreate(ItemKind::Wall, created));
    EXPECT_TRUE(Eng::SameObject(created, wall));
}

TEST_F(ByKeyFactoryTest, KeyWithoutEntryThrowsFromCreateAndIsFalseFromTryCreate) {
    const auto data = ExpectKavuException([&] { (void)factory->Create(ItemKind::Girl); }, "No implementation for key",
                                          {"Origin", "type", "key"});
    EXPECT_EQ(DataValue(data, "Origin"), "DogScope");
    EXPECT_EQ(DataValue(data, "type"), "IItemHandler");
    // The key is written with its enum name here, while the message for a failed resolve below
    // gives just "Box".
    EXPECT_EQ(DataValue(data, "key"), "ItemKind.Girl");
    // Starts non-null on purpose: the check for null afterwards proves that TryCreate clears its
    // output when it returns false.
    std::shared_ptr<IItemHandler> created = std::make_shared<CoinHandler>();
    EXPECT_FALSE(factory->TryCreate(ItemKind::Girl, created));
    EXPECT_EQ(created, nullptr);
}

TEST_F(ByKeyFactoryTest, UnbuildableAndWrongTypeEntriesFailAsTheTableSays) {
    auto data =
        ExpectKavuException([&] { (void)factory->Create(ItemKind::Box); }, "Cannot resolve implementation for key",
                            {"Origin", "key", "implementation", "InnerException"});
    EXPECT_EQ(DataValue(data, "key"), "Box");
    // Searched for as a part of the text, since the full type name carries its namespace in front.
    EXPECT_NE(DataValue(data, "implementation").find(".BrokenHandler"), std::string::npos);
    EXPECT_EQ(DataValue(data, "InnerException"), "Cannot build BrokenHandler: runtime_error: no path");
    std::shared_ptr<IItemHandler> created;
    // TryCreate returns false only when the row is missing. A row that cannot be built still
    // throws, and the type is then listed under scenarioType where Create uses implementation.
    data = ExpectKavuException([&] { (void)factory->TryCreate(ItemKind::Box, created); },
                               "Cannot resolve implementation for key",
                               {"Origin", "key", "scenarioType", "InnerException"});

    // Create lets the cast error through as it is, while TryCreate wraps the same error and puts
    // its text in InnerException.
    EXPECT_THROW((void)factory->Create(ItemKind::Unknown), Eng::InvalidCastError);
    data = ExpectKavuException([&] { (void)factory->TryCreate(ItemKind::Unknown, created); },
                               "Cannot resolve implementation for key",
                               {"Origin", "key", "scenarioType", "InnerException"});
    EXPECT_NE(DataValue(data, "InnerException").find("Unable to cast object of type"), std::string::npos);
}

TEST_F(ByKeyFactoryTest, FactoryAfterDisposalFailsClearly) {
    container->Dispose();
    EXPECT_THROW((void)factory->Create(ItemKind::Wall), DI::ContainerError);
}

}  // namespace

namespace {

// Known to this table only by a declaration, as a handler that a later part of the game writes would be.
struct LateHandler;
// Never defined or registered. A table may still name it, and the row fails only when its key is
// asked for.
struct MissingHandler;

class LateItemHandlerFactory : public ByKeyFactory<ItemKind, IItemHandler>, public virtual IItemHandlerFactory {
public:
    using Interfaces = DI::List<IItemHandlerFactory>;
    using Inject = DI::Args<std::shared_ptr<DI::IResolver>>;
    using ByKeyFactory::ByKeyFactory;

    // Both types are incomplete at this point, so Declared has to work from the declaration alone,
    // without needing a base class, size or constructor.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Girl, DI::Impl::Declared<LateHandler>()}, {ItemKind::Coin, DI::Impl::Declared<MissingHandler>()}};
    }
};

// The definition comes after the table but before the test, because registering the type for
// building needs it complete.
struct LateHandler : public virtual IItemHandler, public virtual Eng::Managed {};

class DeclaredImplTest : public Kavu::Testing::EngineFixture {};

TEST_F(DeclaredImplTest, ATableNamesATypeByItsDeclarationAndResolvesItsRegistration) {
    DI::ContainerBuilder builder;
    builder.SetOrigin("GirlScope (PersonScope)");
    builder.Register<LateItemHandlerFactory>(DI::Lifetime::Singleton).AsInterfaces();
    builder.Register<LateHandler>(DI::Lifetime::Singleton).AsSelf();
    const auto container = builder.Build();
    const auto factory = container->Resolve<IItemHandlerFactory>();

    const auto handler = factory->Create(ItemKind::Girl);
    // Resolving the singleton directly gives the same object, so the declared entry reached the
    // ordinary registration and not a second one.
    EXPECT_TRUE(Eng::SameObject(handler, container->Resolve<LateHandler>()));
    EXPECT_EQ(DI::Impl::Declared<LateHandler>().Name(), "LateHandler");
    EXPECT_EQ(DI::Impl::Declared<LateHandler>().FullName(), "(anonymous namespace).LateHandler");

    // Building the container and creating Girl both succeeded with this row in the table, so the
    // missing registration shows up only on this call.
    ExpectKavuException([&] { factory->Create(ItemKind::Coin); }, "Cannot resolve implementation for key",
                        {"Origin", "key", "implementation", "InnerException"});
    container->Dispose();
}

}  // namespace
