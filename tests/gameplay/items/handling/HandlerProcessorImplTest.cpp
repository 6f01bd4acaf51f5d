/*
 * Runs a walker's item loop in a real container and checks which item it handles, when a step ends
 * and how it fails or is cancelled. Compose registers the item registry, the tables by kind, the
 * gap awaiter and the processor around one shared person. Tests add items to the registry, start a
 * step, then move the person and run frames so that the waits can see the change. A step gathers
 * the neighbouring items, races their reach gaps, hands the winner to RecordingHandler and, in its
 * long form, waits until the item has been passed. The results are read from the handler's list of
 * calls and from the step's task.
 */
#include "gameplay/items/handling/HandlerProcessorImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/di/instances/InstanceProvider.h"
#include "core/di/instances/InstanceReaders.h"
#include "core/di/instances/ReachedFunc.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/BehindPositionChecker.h"
#include "gameplay/items/handling/ItemAwaiterProvider.h"
#include "gameplay/items/handling/NoAward.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/async/AsyncQueue.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Impl.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/items/RegistryItems.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::Registry {
namespace {

namespace Async = Platform::Async;
namespace DI = Platform::DI;
namespace Handling = Brask::Gameplay::Items::Handling;
namespace Gaps = Brask::Gameplay::Gaps;
using Brask::Core::DI::Instances::InstanceProvider;
using Brask::Core::DI::Instances::InstanceReaders;
using Brask::Core::DI::Instances::ReachedFunc;
using Brask::Gameplay::Items::Persons::PathItems::IPerson;
using Brask::Gameplay::Spawning::PathItems::IItem;

// The walker's reaction: it records the item it was given, the reached item its scope publishes and the frame,
// and ends when the test lets it (at once unless told to hold).
class RecordingHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = DI::Args<ReachedFunc<IItem<>>>;

    // One entry for each reaction. The tests compare item with reached to show that the winner was
    // already published in the scope when the reaction began.
    struct Call {
        std::shared_ptr<IItem<>> item;
        std::shared_ptr<IItem<>> reached;
        std::int64_t frame;
    };

    explicit RecordingHandler(ReachedFunc<IItem<>> reached) : _reached(std::move(reached)) {}

    // Records the call before looking at hold, so calls grows even while the reaction is still
    // pending. The reached item is read here and not in the constructor, because it changes from
    // step to step.
    Async::Task<> HandleAsync(std::shared_ptr<IItem<>> nextItem) override {
        calls.push_back({nextItem, _reached.Create(), Platform::Engine::Time::Frame()});
        if (!hold) {
            return Async::CompletedTask();
        }
        // A held call gets a fresh source, as a finished one cannot be awaited again. A test must
        // therefore let the handler run before it completes gate: a result set earlier would go to
        // the source replaced here.
        gate = Async::CompletionSource<>();
        return gate.GetTask();
    }

    std::vector<Call> calls;
    // Read at the moment of the call, so it has to be set before the frame in which the item is
    // reached.
    bool hold = false;
    Async::CompletionSource<> gate;

private:
    ReachedFunc<IItem<>> _reached;
};

// Reaches items behind: any gap in (-1000, 0].
class BehindReachedItemGap : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    // A gap is the item's distance minus the person's, so an item at 4 seen from 5 has a gap of -1
    // and matches at once.
    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::LessThanGapInterval>(0.0F);
    }
};

// The default reach gap, (0, 14], as a table row.
class AheadReachedItemGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {};

// The walker's tables: walls ahead and hydrants behind are handled; a chasm is reached but has no reaction.
class WalkerItemHandlerFactory : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Handling::IItemHandler>,
                                 public virtual Brask::Generated::Factories::ByKey::IItemHandlerFactory {
public:
    using Interfaces = DI::List<Brask::Generated::Factories::ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Walls and hydrants share one handler, so the reactions to both land in a single list in the
    // order they happened. The chasm is left out on purpose: looking up its reaction has to throw.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<RecordingHandler>()},
                {ItemKind::Hydrant, DI::Impl::Of<RecordingHandler>()}};
    }
};

class WalkerReachedItemGapFactory : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Gaps::IReachedItemGap>,
                                    public virtual Brask::Generated::Factories::ByKey::IReachedItemGapFactory {
public:
    using Interfaces = DI::List<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    // The chasm needs a row here although it has no reaction. Without a gap it could not win a
    // race, and the failure would come from this table instead of the handler table.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<AheadReachedItemGap>()},
                {ItemKind::Chasm, DI::Impl::Of<AheadReachedItemGap>()},
                {ItemKind::Hydrant, DI::Impl::Of<BehindReachedItemGap>()}};
    }
};

// A walker's person scope around its loop, over a registry of the scene.
class HandlerProcessorImplTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Compose();
    }

    // The walker's scope, made anew.
    void Compose() {
        DI::ContainerBuilder builder;
        // The failure test expects the exception's Origin to read just "Walker", without the part
        // in brackets.
        builder.SetOrigin("Walker (PersonScope)");
        builder.Register<Brask::Gameplay::Items::Providers::ItemProvider>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<WalkerItemHandlerFactory>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<WalkerReachedItemGapFactory>(DI::Lifetime::Singleton).AsInterfaces();
        // The tables name their implementations by concrete type, so these are registered as
        // themselves. The singleton lifetime makes the handler resolved below the same object that
        // the loop calls.
        builder.Register<RecordingHandler>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<AheadReachedItemGap>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<BehindReachedItemGap>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<InstanceProvider<IItem<>>>(DI::Lifetime::Singleton).AsInterfaces();
        // The handler receives a function and not an item, so that it can ask for the reached item
        // anew in each reaction.
        builder.RegisterValue<ReachedFunc<IItem<>>>(
            [](DI::IResolver& resolver) { return InstanceReaders<IItem<>, IItem<>>::MakeReachedFunc(resolver); });
        builder.RegisterInstance<TestPerson>(person).As<Gaps::IGapCalculatorImpl>();
        // The weak pointer keeps this function from prolonging the person's life; once the person
        // is gone it yields null.
        builder.RegisterValue<DI::Func<IPerson>>([weak = std::weak_ptr<TestPerson>(person)](DI::IResolver&) {
            return DI::Func<IPerson>([weak] { return std::shared_ptr<IPerson>(weak.lock()); });
        });
        builder.Register<Gaps::GapAwaiter>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Handling::ItemAwaiterProviderFactory>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<Handling::HandlerProcessorImpl>(DI::Lifetime::Singleton).AsInterfaces();
        container = builder.Build();
        // These three fields belong to the container just built. After another Compose, pointers
        // copied from them earlier still refer to the old scope, and items added before are not in
        // the new registry.
        registry = container->Resolve<Brask::Gameplay::Items::Providers::IItemProvider>();
        processor = container->Resolve<Brask::Gameplay::Items::Handling::IHandlerProcessorImpl>();
        handler = container->Resolve<RecordingHandler>();
    }
    void TearDown() override {
        // The scope ends while the engine still exists, the reverse of the order in SetUp. The
        // test of the scope's end has disposed its last container by then, so Dispose must bear a
        // second call.
        container->Dispose();
        EngineFixture::TearDown();
    }

    // The distance is absolute along the path, not relative to the person. The returned pointer
    // lets a test check by identity which item was handled.
    std::shared_ptr<TestItem> Add(float distance, ItemKind kind = ItemKind::Wall, std::int32_t score = 0) {
        auto item = std::make_shared<TestItem>(distance, 0, kind, score);
        registry->AddRange({item});
        return item;
    }

    // Walks the person forward by `step` a frame until it stands at `to`.
    void WalkTo(float to, float step = 0.5F) {
        while (person->distance < to) {
            // The clamp makes the last step land exactly on the target: from 12.8 towards 13 the
            // person moves 0.2 and not 0.5. Each position gets a frame of its own, so pending
            // waits see the way and not just its end.
            person->distance = std::min(to, person->distance + step);
            RunFrames(1);
        }
    }

    std::shared_ptr<TestPerson> person = std::make_shared<TestPerson>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<Brask::Gameplay::Items::Providers::IItemProvider> registry;
    std::shared_ptr<Handling::IHandlerProcessorImpl> processor;
    std::shared_ptr<RecordingHandler> handler;
};

// The wall at 10 is within reach at the start and the one at 20 is not, so the first step can have
// one winner only. The step must then outlast both the held reaction and the walk past the item.
TEST_F(HandlerProcessorImplTest, FullStepHandlesTheReachedItemAndReturnsItOnceItIsTwoBehind) {
    const auto first = Add(10, ItemKind::Wall, 7);
    const auto second = Add(20);
    handler->hold = true;
    const auto step = processor->AwaitNextItemPassedAsync();
    RunFrames(3);
    ASSERT_EQ(handler->calls.size(), 1U);
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[0].item, first));
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[0].reached, first));

    // The reaction is awaited: walking past the item does not end the step while it runs.
    WalkTo(13);
    EXPECT_FALSE(step.IsCompleted());
    // The person is set back before the reaction ends. At 11.9 it is 1.9 past the item at 10, just
    // short of two; left at 13, the step could end as soon as the gate opens.
    person->distance = 11.9F;
    handler->gate.TrySetResult();
    RunFrames(3);
    EXPECT_FALSE(step.IsCompleted());
    // Exactly two past the item, 12 - 10, is enough: the limit itself counts as passed.
    person->distance = 12;
    const auto award = Await(step);
    EXPECT_TRUE(Platform::Engine::SameObject(award, first));
    EXPECT_EQ(award->Score(), 7);

    // The passed item is the nearest behind now and is left out.
    handler->hold = false;
    // From 12 the wall at 20 is 8 ahead, inside (0, 14], so this step ends without any walking.
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 2U);
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[1].item, second));
}

// Takes three steps over the same two items. Both are within their gaps each time, so the winner
// changes purely because the item handled last is left out of the race.
TEST_F(HandlerProcessorImplTest, AfterAShortStepTheOnlyCandidateIsTheNearestItemBehind) {
    const auto behind = Add(4, ItemKind::Hydrant);
    const auto ahead = Add(15);
    person->distance = 5;
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 1U);
    // Both matched at once: the nearer item at a smaller distance won.
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[0].item, behind));

    // The gaps are now -2 for the hydrant and 9 for the wall. The hydrant would win again if it
    // were not the item handled last.
    person->distance = 6;
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 2U);
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[1].item, ahead));

    // The handled item is still the nearest ahead; only the hydrant behind races.
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 3U);
    // An item can be handled twice. Just the latest one is remembered, and by now that is the
    // wall, which frees the hydrant.
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[2].item, behind));
}

// The gaps from 5 are -1 and 3, so both candidates match as soon as the race starts. The two
// frames counted at the end thus come from the search alone, one for the hydrant and one for the
// wall.
TEST_F(HandlerProcessorImplTest, TheSearchSpendsOneFramePerCandidateBeforeTheRace) {
    Add(4, ItemKind::Hydrant);
    Add(8);
    person->distance = 5;
    // Taken before the step starts, as its search begins counting from this frame.
    const auto start = Platform::Engine::Time::Frame();
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 1U);
    EXPECT_EQ(handler->calls[0].frame, start + 2);
}

TEST_F(HandlerProcessorImplTest, FailuresEndTheStepAndKeepTheLastHandledItem) {
    const auto hydrant = Add(10, ItemKind::Hydrant);
    person->distance = 11;
    // At 11 the hydrant at 10 has a gap of -1 and is handled at once. The rest of the test relies
    // on it being the item handled last.
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 1U);

    // The only neighbour is the item just handled.
    ExpectKavuException([&] { (void)Await(processor->AwaitNextItemHandledAsync()); }, "No tasks to await", {});

    // Reached, but the walker has no reaction for a chasm.
    Add(14, ItemKind::Chasm);
    // The chasm is 3 ahead, inside its gap, and the hydrant is left out, so the chasm wins the
    // race. The step then fails when it looks up the reaction.
    const auto data = ExpectKavuException([&] { (void)Await(processor->AwaitNextItemPassedAsync()); },
                                          "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(DataValue(data, "Origin"), "Walker");
    EXPECT_EQ(DataValue(data, "key"), "ItemKind.Chasm");
    // The failed step called no reaction, and it must not make the chasm the item handled last
    // either. The next step depends on that.
    EXPECT_EQ(handler->calls.size(), 1U);

    // The hydrant, matching at once and first in the race, is still left out: the wall wins.
    const auto wall = Add(12);
    // The wall at 12 is nearer than the chasm at 14 and takes its place as the nearest item ahead,
    // so the missing reaction does not come up again.
    Await(processor->AwaitNextItemHandledAsync());
    ASSERT_EQ(handler->calls.size(), 2U);
    EXPECT_TRUE(Platform::Engine::SameObject(handler->calls[1].item, wall));

    // On this ground level the search finds no item at all. That is a different failure from
    // finding only the item just handled, which leaves the race without tasks.
    person->groundLevel = 3;
    ExpectKavuException([&] { (void)Await(processor->AwaitNextItemHandledAsync()); }, "No path item found", {"Origin"});
    static_cast<void>(hydrant);
}

// An unloaded scene waits for nothing more: its end ends the step cancelled, silent in a forgotten task, in each of
// the step's waits, and not as a lost race ("Failed to await next item").
TEST_F(HandlerProcessorImplTest, TheScopesEndEndsTheStepCancelledWhereverItWaits) {
    struct Case {
        const char* waiting;
        float itemAt;
        bool hold;
    };
    // The distance and the hold pick the wait under test. An item at 30 is beyond the reach of 14;
    // one at 10 is reached and stays in the held reaction; without the hold, the step goes on and
    // waits for a person who never moves.
    for (const auto& row : {Case{.waiting = "to reach", .itemAt = 30, .hold = false},
                            Case{.waiting = "in the reaction", .itemAt = 10, .hold = true},
                            Case{.waiting = "to pass", .itemAt = 10, .hold = false}}) {
        // Each row gets a new person and a new scope, so neither recorded calls nor the last
        // handled item carry over. The first row disposes the scope made by SetUp.
        container->Dispose();
        person = std::make_shared<TestPerson>();
        Compose();
        Add(row.itemAt);
        handler->hold = row.hold;
        const auto step = processor->AwaitNextItemPassedAsync();
        RunFrames(3);
        EXPECT_EQ(handler->calls.size(), row.itemAt < 14 ? 1U : 0U) << row.waiting;

        container->Dispose();
        // The reaction takes no cancellation token, so its task stays pending until the gate
        // opens. Its normal end must not turn the step into a successful one after the scope has
        // gone.
        if (row.hold) {
            handler->gate.TrySetResult();
        }
        RunFrames(1);
        EXPECT_TRUE(step.IsCanceled()) << row.waiting;
        // A cancelled step may not leave a wait behind in the engine's queue, where it would
        // outlive the scope.
        EXPECT_EQ(Engine().AsyncQueue().PendingWaits(), 0U) << row.waiting;
    }
}

// A loop disposed by its owner while its scope lives on (a pooled person, a benchmark's loop) ends its step
// cancelled as well, and the race it called off is no lost race.
TEST_F(HandlerProcessorImplTest, DisposingTheLoopItselfEndsARaceUnderWayCancelled) {
    // At 30 the item is out of reach, so the race is still open when the loop is disposed.
    Add(30);
    const auto step = processor->AwaitNextItemPassedAsync();
    RunFrames(3);

    // Just the processor is disposed; the container lives on until TearDown. The cancellation must
    // therefore come from the loop's own disposal. The cast is needed because the field holds the
    // processor by another interface.
    std::dynamic_pointer_cast<DI::IDisposable>(processor)->Dispose();
    RunFrames(1);
    EXPECT_TRUE(step.IsCanceled());
    // A race that was called off has no winner, so no reaction may start.
    EXPECT_TRUE(handler->calls.empty());
}

// Records the waits a race starts, to see how each ends.
class RecordingGapAwaiter : public Gaps::GapAwaiter {
public:
    using GapAwaiter::GapAwaiter;

    // The base class does the waiting. Keeping a copy of its task lets the test look at the same
    // wait that the race holds, even after the race has finished.
    Async::Task<> AwaitGapAsync(std::shared_ptr<const Gaps::IGapInterval> gapInterval,
                                std::shared_ptr<const Brask::Gameplay::IHasDistance> target,
                                Async::CancellationToken cancellationToken) override {
        waits.push_back(GapAwaiter::AwaitGapAsync(std::move(gapInterval), std::move(target), cancellationToken));
        return waits.back();
    }

    std::vector<Async::Task<>> waits;
};

TEST_F(HandlerProcessorImplTest, WinnerCancelsTheWaitsStillPending) {
    const auto gapAwaiter = std::make_shared<RecordingGapAwaiter>(person);
    Async::CancellationSource source;
    // The test owns the cancellation source and hands it to the race, so it can see afterwards
    // whether the winner cancelled it.
    const auto race = Handling::ItemAwaiterProviderFactory(gapAwaiter).Create(source);
    const auto far = std::make_shared<TestItem>(40);
    const auto near = std::make_shared<TestItem>(10);
    // The far item goes in first, which makes waits[0] its wait. The checks below rely on this
    // order.
    race->Add(far, std::make_shared<Gaps::GapInterval>(14.0F));
    race->Add(near, std::make_shared<Gaps::GapInterval>(14.0F));
    const auto result = Await(race->AwaitItemAsync());
    EXPECT_TRUE(result.Success());
    EXPECT_TRUE(Platform::Engine::SameObject(result.Item(), near));
    EXPECT_TRUE(source.IsCancellationRequested());
    // Gives the losing wait a frame in which to notice the cancellation.
    RunFrames(1);
    ASSERT_EQ(gapAwaiter->waits.size(), 2U);
    EXPECT_TRUE(gapAwaiter->waits[0].IsCanceled());

    // The task is never awaited here, so the exception has to come straight from the call. A race
    // without candidates would otherwise have nothing that could end it.
    ExpectKavuException(
        [&] { (void)Handling::ItemAwaiterProviderFactory(gapAwaiter).Create(source)->AwaitItemAsync(); },
        "No tasks to await", {});
}

TEST(BehindPositionCheckerTest, BehindIsAgainstTheDirectionOfMovementAndNeverAtTheSameDistance) {
    struct Case {
        bool backward;
        float target;
        bool behind;
    };
    const auto distance = std::make_shared<Brask::Gameplay::DistanceProvider>();
    distance->SetDistance(100);
    const auto velocity = std::make_shared<Brask::Gameplay::VelocityProvider>();
    const Handling::Behind::BehindPositionChecker checker(distance, velocity);
    for (const auto& row : {Case{.backward = false, .target = 99.9F, .behind = true},
                            Case{.backward = false, .target = 100, .behind = false},
                            Case{.backward = false, .target = 100.1F, .behind = false},
                            Case{.backward = true, .target = 100.1F, .behind = true},
                            Case{.backward = true, .target = 100, .behind = false},
                            Case{.backward = true, .target = 99.9F, .behind = false}}) {
        SCOPED_TRACE(testing::Message() << row.backward << " " << row.target);
        // The direction changes after the checker was built, so the checker has to read it again
        // on each call.
        velocity->SetBackwardDirection(row.backward);
        EXPECT_EQ(checker.IsItBehindMe(TestItem(row.target)), row.behind);
    }
}

TEST(NoAwardTest, IsWorthNothing) {
    EXPECT_EQ(Handling::NoAward().Score(), 0);
}

}  // namespace
}  // namespace Kavu::Testing::Registry
