/*
 * Pins down when the provider hands out its current chaser and when it forgets it. The tests feed
 * the random rolls by hand and use a chaser that counts denials, so they can see both the decision
 * and its effect on the chaser. Issuing a chaser denies its destruction once, and because a denied
 * test chaser ignores Destroy(), the order of Get and Destroy matters in these tests.
 */
#include "gameplay/spawning/deactivation/ChaserProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "platform/engine/Errors.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing {
namespace {

namespace Async = Platform::Async;
using Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser;
using Brask::Gameplay::Spawning::Deactivation::ChaserProvider;

// A hobo chaser as the hobos behave: once denied, its Destroy() does nothing.
class TestChaser : public virtual IHoboChaser, public virtual Platform::Engine::Managed {
public:
    void DenyDestroy() override { ++denials; }
    void Destroy() override {
        if (denials == 0) {
            destroyed.Raise();
        }
    }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(destroyed); }
    // The provider has no reason to start a kill, so these throw and a test that reaches one
    // fails.
    Async::Task<> KillPlayerNearChasmAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillPlayerNearDownhillAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearPropAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearWallAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearHoboAsync() override { throw Platform::Engine::NotImplementedError(); }

    int denials = 0;
    Platform::Engine::Event<> destroyed;
};

class ChaserProviderTest : public EngineFixture {
protected:
    std::shared_ptr<ChaserProvider<IHoboChaser>> provider = std::make_shared<ChaserProvider<IHoboChaser>>();
    std::shared_ptr<TestChaser> chaser = std::make_shared<TestChaser>();
};

TEST_F(ChaserProviderTest, IssuesTheCurrentChaserUnlessTheRollAvoidsItAndKeepsItCurrent) {
    struct Case {
        std::int32_t avoidPercent;
        float roll;
        bool issued;
    };
    provider->StartChasing(chaser);
    // At 50 percent a roll of 0.75 issues and 0.25 avoids. 0.99999994 is the largest float below
    // 1, so the 100 percent rows show that even the highest roll still avoids.
    for (const auto& row : {Case{.avoidPercent = 0, .roll = 0.99999994F, .issued = true},
                            Case{.avoidPercent = 50, .roll = 0.75F, .issued = true},
                            Case{.avoidPercent = 50, .roll = 0.25F, .issued = false},
                            Case{.avoidPercent = 100, .roll = 0.99999994F, .issued = false},
                            Case{.avoidPercent = 100, .roll = 0.0F, .issued = false}}) {
        SCOPED_TRACE(testing::Message() << row.avoidPercent << " at " << row.roll);
        // The same chaser serves all the rows and its count keeps growing, so each row compares
        // with the count just before its own call.
        const int denials = chaser->denials;
        QueueRandom({row.roll});
        const auto result = provider->Get(row.avoidPercent);
        EXPECT_EQ(result.IsIssued(), row.issued);
        EXPECT_EQ(Platform::Engine::SameObject(result.Chaser(), chaser), row.issued);
        EXPECT_EQ(chaser->denials, denials + (row.issued ? 1 : 0));
    }
}

TEST_F(ChaserProviderTest, WithoutAChaserNothingIsIssuedAndNothingDrawn) {
    // The first Get must leave both rolls in the queue. Had it taken 0.75, the second Get would
    // draw 0.25, avoid the chaser and fail its check.
    QueueRandom({0.75F, 0.25F});
    EXPECT_FALSE(provider->Get(50).IsIssued());
    provider->StartChasing(chaser);
    EXPECT_TRUE(provider->Get(50).IsIssued());
    EXPECT_FALSE(provider->Get(50).IsIssued());

    provider->StopChasing();
    EXPECT_FALSE(provider->Get(0).IsIssued());
    // Stopping again with no chaser left must do nothing and not throw.
    provider->StopChasing();
}

TEST_F(ChaserProviderTest, DestroyedChaserIsForgottenAtOnceAndAReplacedOneStillClearsTheProvider) {
    provider->StartChasing(chaser);
    // This chaser has not been issued yet, so it has no denials and its Destroy() does raise the
    // event.
    chaser->Destroy();
    EXPECT_FALSE(provider->Get(0).IsIssued());

    const auto first = std::make_shared<TestChaser>();
    const auto second = std::make_shared<TestChaser>();
    provider->StartChasing(first);
    provider->StartChasing(second);
    // Issuing denies the second chaser only. The first keeps zero denials, which is why its
    // Destroy() below still raises the event.
    const auto issued = provider->Get(0);
    EXPECT_TRUE(Platform::Engine::SameObject(issued.Chaser(), second));
    // The subscription to the replaced chaser stays: its destruction forgets the current one too.
    first->Destroy();
    EXPECT_FALSE(provider->Get(0).IsIssued());
}

TEST_F(ChaserProviderTest, StartingWithNoChaserFails) {
    const auto data = ExpectKavuException([&] { provider->StartChasing(nullptr); }, "Argument cannot be null",
                                          {"argumentName", "origin"});
    EXPECT_EQ(DataValue(data, "argumentName"), "chaser");
}

}  // namespace
}  // namespace Kavu::Testing
