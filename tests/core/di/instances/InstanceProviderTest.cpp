/*
 * Checks a slot with a current and a reached place that is filled at run time and read through
 * functions handed out beforehand. Services receive these functions while the slot is still empty,
 * and a call looks at the slot as it is at that moment. Writes go through the setter interface,
 * reads through the getter interface or the functions. Disposing the container empties the slot
 * and closes it to new objects.
 */
#include "core/di/instances/InstanceProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/di/instances/InstanceReaders.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerError.h"
#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using namespace Kavu::Brask::Core::DI::Instances;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

struct IPublishedService {
    virtual ~IPublishedService() = default;
};
struct IEnemy {
    virtual ~IEnemy() = default;
};
// This one is not an IEnemy while Enemy is, so a read as IEnemy fails on the first and works on
// the second.
struct PublishedService : public virtual IPublishedService, public virtual Eng::Managed {};
struct Enemy : public virtual IPublishedService, public virtual IEnemy, public virtual Eng::Managed {};

// Injected before anything is published, as the launcher's readers are.
struct EarlyReader : public virtual Eng::Managed {
    using Inject = DI::Args<DI::Func<IPublishedService>, ReachedFunc<IPublishedService>, TryFunc<IEnemy>>;
    // The parameters follow the order of the Inject list, which tells the container what to pass.
    EarlyReader(DI::Func<IPublishedService> current, ReachedFunc<IPublishedService> reached, TryFunc<IEnemy> tryEnemy)
        : current(std::move(current)), reached(std::move(reached)), tryEnemy(std::move(tryEnemy)) {}
    DI::Func<IPublishedService> current;
    ReachedFunc<IPublishedService> reached;
    TryFunc<IEnemy> tryEnemy;
};

// Publishes itself through the setter it was injected with, as a scope's run-time object does.
struct SelfPublisher : public virtual IPublishedService, public virtual Eng::Managed {
    using Inject = DI::Args<std::shared_ptr<IInstanceSetter<IPublishedService>>>;
    explicit SelfPublisher(std::shared_ptr<IInstanceSetter<IPublishedService>> setter) : setter(std::move(setter)) {}
    void Publish() {
        // shared_from_this needs an object already owned by a shared_ptr, so this can't be called
        // from the constructor. The cast is dynamic because it crosses from one base of the class
        // to another.
        const auto self = std::dynamic_pointer_cast<IPublishedService>(shared_from_this());
        setter->Set(self);
        setter->SetReached(self);
    }
    // Publishing closes a cycle: the publisher owns the slot and the slot owns the publisher. It
    // lasts until the slot is emptied.
    std::shared_ptr<IInstanceSetter<IPublishedService>> setter;
};

class InstanceProviderTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        // Errors name the scope by the part before the bracket, ItemScope.
        builder.SetOrigin("ItemScope (PathItemScope)");
        // A single slot behind both interfaces, so what the setter stores is what the getter and
        // the readers see. With a transient, they would work on separate slots.
        builder.Register<InstanceProvider<IPublishedService>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.RegisterValue<DI::Func<IPublishedService>>(
            &InstanceReaders<IPublishedService, IPublishedService>::MakeFunc);
        builder.RegisterValue<ReachedFunc<IPublishedService>>(
            &InstanceReaders<IPublishedService, IPublishedService>::MakeReachedFunc);
        // The same slot read as another type: the first type argument is what the slot holds, the
        // second what the reader casts it to.
        builder.RegisterValue<TryFunc<IEnemy>>(&InstanceReaders<IPublishedService, IEnemy>::MakeTryFunc);
        builder.RegisterValue<DI::Func<IEnemy>>(&InstanceReaders<IPublishedService, IEnemy>::MakeFunc);
        builder.Register<EarlyReader>(DI::Lifetime::Singleton);
        // Transient, so the container does not cache it. A cached singleton would stay alive
        // whether or not the slot held it, and the disposal test would prove nothing.
        builder.Register<SelfPublisher>(DI::Lifetime::Transient);
        container = builder.Build();
        // Resolved before a test can set anything, so the reader's functions are made over an
        // empty slot.
        reader = container->Resolve<EarlyReader>();
        setter = container->Resolve<IInstanceSetter<IPublishedService>>();
        getter = container->Resolve<IInstanceGetter<IPublishedService>>();
    }
    void TearDown() override {
        // Some tests dispose the container themselves, so Dispose has to accept a second call.
        container->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<DI::Container> container;
    std::shared_ptr<EarlyReader> reader;
    std::shared_ptr<IInstanceSetter<IPublishedService>> setter;
    std::shared_ptr<IInstanceGetter<IPublishedService>> getter;
};

TEST_F(InstanceProviderTest, ReadersSeeTheSlotAsItIsAtEachCall) {
    const auto empty =
        ExpectKavuException([&] { (void)reader->current(); }, "Current instance is not set", {"Origin", "Type"});
    EXPECT_EQ(DataValue(empty, "Origin"), "ItemScope");
    EXPECT_EQ(DataValue(empty, "Type"), "IPublishedService");
    std::shared_ptr<IEnemy> enemy;
    // On an empty slot the try reader answers false and leaves null, where the plain function
    // above throws.
    EXPECT_FALSE(reader->tryEnemy.TryCreate(enemy));
    EXPECT_EQ(enemy, nullptr);

    const auto first = std::make_shared<Enemy>();
    const auto second = std::make_shared<Enemy>();
    setter->Set(first);
    EXPECT_TRUE(Eng::SameObject(reader->current(), first));
    // The reader keeps the same function objects, yet its next call returns the new instance.
    setter->Set(second);
    EXPECT_TRUE(Eng::SameObject(reader->current.Create(), second));
    EXPECT_TRUE(reader->tryEnemy.TryCreate(enemy));
    EXPECT_TRUE(Eng::SameObject(enemy, second));
    EXPECT_TRUE(Eng::SameObject(container->ResolveValue<DI::Func<IEnemy>>()(), second));

    // The reached place is independent of the current one.
    ExpectKavuException([&] { (void)reader->reached.Create(); }, "Reached instance is not set", {"Origin", "Type"});
    // Null empties the current place without an error. Filling the reached place afterwards does
    // not fill the current one, as the last check shows.
    setter->Set(nullptr);
    setter->SetReached(first);
    EXPECT_TRUE(Eng::SameObject(reader->reached.Create(), first));
    EXPECT_TRUE(Eng::SameObject(getter->GetReached<IEnemy>(), first));
    ExpectKavuException([&] { (void)reader->current(); }, "Current instance is not set", {"Origin", "Type"});
}

TEST_F(InstanceProviderTest, WrongTypeIsACastErrorFromEveryReader) {
    setter->Set(std::make_shared<PublishedService>());
    // The four ways to read must fail with the same error and data. TryGet and TryCreate throw as
    // well: false stands for an empty slot, not for an object of the wrong type.
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"Get", [&] { (void)getter->Get<IEnemy>(); }},
        {"TryGet",
         [&] {
             std::shared_ptr<IEnemy> result;
             (void)getter->TryGet<IEnemy>(result);
         }},
        {"TryCreate",
         [&] {
             std::shared_ptr<IEnemy> result;
             (void)reader->tryEnemy.TryCreate(result);
         }},
        {"Func", [&] { (void)container->ResolveValue<DI::Func<IEnemy>>()(); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        const auto data =
            ExpectKavuException(read, "Cannot cast instance", {"Origin", "ExpectedType", "ActualType", "Exception"});
        EXPECT_EQ(DataValue(data, "ExpectedType"), "IEnemy");
        EXPECT_EQ(DataValue(data, "ActualType"), "PublishedService");
        // The original cast error travels along as text, of which just the fixed part is compared.
        EXPECT_NE(DataValue(data, "Exception").find("Unable to cast object of type"), std::string::npos);
    }
}

TEST_F(InstanceProviderTest, ReaderAfterDisposalFailsClearly) {
    // Filled first, so the failure below can't be blamed on a slot that was never set.
    setter->Set(std::make_shared<PublishedService>());
    container->Dispose();
    // The function must report the disposed container, which is a different error from the one for
    // an empty slot.
    try {
        (void)reader->current();
        ADD_FAILURE() << "a reader outlived its container silently";
    } catch (const DI::ContainerError& error) {
        EXPECT_STREQ(error.what(), "container disposed");
    }
}

TEST_F(InstanceProviderTest, DisposalDropsWhatWasPublishedSoASelfPublisherIsFreed) {
    std::weak_ptr<SelfPublisher> weak;
    {
        const auto publisher = container->Resolve<SelfPublisher>();
        publisher->Publish();
        // Watched weakly: another shared_ptr outside the block would keep the publisher alive and
        // hide what the slot does.
        weak = publisher;
    }
    ASSERT_FALSE(weak.expired()) << "the slot keeps what is published while its scope lives";
    EXPECT_TRUE(Eng::SameObject(getter->Get<IPublishedService>(), weak.lock()));

    container->Dispose();

    EXPECT_TRUE(weak.expired()) << "under LeakSanitizer, a slot that kept it would be a leak";
    // The fixture still holds the slot through getter, so it can be asked after disposal. It
    // reports an empty place here, not a disposed container as the reader functions do.
    EXPECT_THROW((void)getter->Get<IPublishedService>(), Kavu::Brask::Core::Utils::Logs::KavuException);
}

TEST_F(InstanceProviderTest, ADisposedSlotTakesNothingMore) {
    container->Dispose();
    // Clearing is still accepted after disposal and must not throw; storing an object is refused,
    // in the current place and in the reached one.
    setter->Set(nullptr);
    try {
        setter->Set(std::make_shared<PublishedService>());
        ADD_FAILURE() << "a disposed slot took an object";
    } catch (const Eng::ObjectDisposedError& error) {
        EXPECT_STREQ(error.what(), "The instance provider of ItemScope is disposed");
    }
    EXPECT_THROW(setter->SetReached(std::make_shared<PublishedService>()), Eng::ObjectDisposedError);
}

}  // namespace
