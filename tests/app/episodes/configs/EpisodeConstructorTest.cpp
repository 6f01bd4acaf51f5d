/*
 * Drives the episode construction layer directly and inspects the item setups it appends: their
 * order, keys, gaps, ground levels and ids. Most tests build an EpisodeConstructor over chosen
 * spawner keys, call builder verbs or a trap or enemy queue on it, then read PathItemSetups. An
 * extra key of None keeps extras out of the list, which makes counts and positions predictable.
 * The queue tests copy the shuffled order first and compare later results with it, so they do not
 * depend on a particular shuffle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/configs/builders/EpisodeConstructor.h"
#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"
#include "gameplay/spawning/path_items/setup/ChasmSetup.h"
#include "gameplay/spawning/path_items/setup/PropSetup.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraItemSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

using Brask::Application::Episodes::Built::BuiltEpisode;
using Brask::Core::Utils::Logs::KavuException;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Brask::Gameplay::Timings::Pendulum::PendulumKind;
using Configs::Builders::Backward;
using Configs::Builders::EnemyConstructor;
using Configs::Builders::EpisodeConstructor;
using Configs::Builders::HidesKey;
using Configs::Builders::HoboKind;
using Configs::Builders::IEpisodeConstructor;
using Configs::Builders::ItemGap;
using Configs::Builders::TrapConstructor;
using Builder = Configs::Builders::ItemSetupBuilderExtensions;

// A swapped gap and flag must not compile, in the verbs nor in the operations.
template <class C>
concept PlayerTakesGapFirst = requires(C& c) {
    // c has a template parameter's type, so a call that does not compile makes the concept false
    // instead of stopping the build.
    Builder::Player(c, ItemGap(0), Backward(false));
};
template <class C>
concept PlayerTakesBareArguments = requires(C& c) {
    Builder::Player(c, false, 0.0F);
};
template <class C>
concept PropTakesGapBeforeFlag = requires(C& c) {
    Builder::Prop(c, ItemGap(23), HidesKey(true));
};
template <class C>
concept AddPlayerTakesFlagFirst = requires(C& c) {
    c.AddPlayer(Backward(false), ItemGap(0));
};
template <class C>
concept PlayerTakesFlagThenGap = requires(C& c) {
    Builder::Player(c, Backward(false), ItemGap(0));
};
// This positive check shows that the verb can be called at all. Without it the negated checks
// could hold for an unrelated reason, such as a renamed verb.
static_assert(PlayerTakesFlagThenGap<IEpisodeConstructor>);
static_assert(!PlayerTakesGapFirst<IEpisodeConstructor>);
static_assert(!PlayerTakesBareArguments<IEpisodeConstructor>);
static_assert(!PropTakesGapBeforeFlag<IEpisodeConstructor>);
static_assert(!AddPlayerTakesFlagFirst<IEpisodeConstructor>);
// is_constructible covers explicit construction as well, so not even a spelled-out ItemGap(false)
// or Backward(0.0F) compiles.
static_assert(!std::is_constructible_v<ItemGap, bool>);
static_assert(!std::is_constructible_v<Backward, float>);

// Lets a test choose the optional spawner keys; the ground key is fixed because no test here
// compares it.
class ConstructedSpawnerKeys : public Base::IEpisodeSpawnerKeys {
public:
    ConstructedSpawnerKeys(SpawnerKey extra, SpawnerKey stuff, SpawnerKey prop)
        : _extra(extra), _stuff(stuff), _prop(prop) {}
    SpawnerKey ExtraSpawnerKey() const override { return _extra; }
    SpawnerKey ExtraStuffSpawnerKey() const override { return _stuff; }
    SpawnerKey PropSpawnerKey() const override { return _prop; }
    SpawnerKey GroundSpawnerKey() const override { return SpawnerKey::GroundEpisode1; }

private:
    SpawnerKey _extra, _stuff, _prop;
};

class EpisodeConstructorTest : public EngineFixture {
protected:
    // Default arguments are evaluated per call, so tests that omit the balance do not share one.
    // The factories belong to the fixture, which outlives the constructors made in test bodies.
    std::shared_ptr<EpisodeConstructor> Make(std::shared_ptr<Base::IEpisodeSpawnerKeys> keys,
                                             std::shared_ptr<TableBalance> balance = std::make_shared<TableBalance>(),
                                             std::int32_t issuerKeys = 0) {
        return std::make_shared<EpisodeConstructor>(false, std::make_shared<CountingKeysIssuer>(issuerKeys),
                                                    std::move(keys), std::move(balance), _traps, _enemies);
    }

    Configs::Builders::TrapConstructorFactory _traps;
    Configs::Builders::EnemyConstructorFactory _enemies;
};

TEST_F(EpisodeConstructorTest, WallRaisesAndDownhillLowersTheGround) {
    const auto c = Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::None, SpawnerKey::None, SpawnerKey::None));
    Builder::Wall(*c, ItemGap(23));
    Builder::Downhill(*c, ItemGap(23));
    Builder::Prop(*c, HidesKey(false), ItemGap(23));
    const auto& setups = c->PathItemSetups();
    ASSERT_EQ(setups.size(), 5U);
    // Wall adds its trap at level 0 and a downhill piece at level 1. Downhill then adds its slope
    // at level 1 and a dead end at level -1, where the prop also lands.
    const std::vector<std::pair<SpawnerKey, int>> expected{{SpawnerKey::WallTrap, 0},
                                                           {SpawnerKey::DownhillTrap, 1},
                                                           {SpawnerKey::DownhillTrap, 1},
                                                           {SpawnerKey::DeadEndTrap, -1},
                                                           {SpawnerKey::Prop, -1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(setups[i]->ToString());
        EXPECT_EQ(setups[i]->Key().Key(), expected[i].first);
        EXPECT_EQ(setups[i]->GroundLevel(), expected[i].second);
    }
    // The requested gap goes on the first piece of Downhill, at index 2; its dead end follows with
    // gap 0, so the verb takes up 23, not 46.
    EXPECT_FLOAT_EQ(setups[2]->Gap(), 23.0F);
    EXPECT_FLOAT_EQ(setups[3]->Gap(), 0.0F);
    EXPECT_EQ(c->InitialGroundLevel(), 0);
    EXPECT_EQ(c->FinalGroundLevel(), -1);
}

TEST_F(EpisodeConstructorTest, EnemiesTakeHalfTheGapBehindAnExtraAndNumbersInOrder) {
    const auto c =
        Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::ExtraEpisode1, SpawnerKey::None, SpawnerKey::None));
    Builder::Hobo(*c, HoboKind::Biface, Backward(true));
    Builder::Dog(*c, Backward(false));
    Builder::Prop(*c, SpawnerKey::PropBench, HidesKey(true), ItemGap(23));
    const auto& setups = c->PathItemSetups();
    ASSERT_EQ(setups.size(), 5U);
    // The text is key, gap and ground level. The hobo's distance of 40 is split into 20 before the
    // extra and 20 before the enemy, the dog's 55 into 27.5 twice.
    EXPECT_EQ(setups[0]->ToString(), "ExtraEpisode1: 20 / 0");
    EXPECT_EQ(setups[1]->ToString(), "BifaceEnemy: 20 / 0");
    EXPECT_EQ(setups[2]->ToString(), "ExtraEpisode1: 27.5 / 0");
    EXPECT_EQ(setups[3]->ToString(), "ZombieDog: 27.5 / 0");
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemySetup;
    using Brask::Gameplay::Spawning::PathItems::Setup::Props::PropSetup;
    // Enemies and props share one count: the hobo gets 1, the dog 2 and the prop 3, while the
    // extras between them take no number.
    EXPECT_EQ(std::dynamic_pointer_cast<EnemySetup>(setups[1])->Id(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<EnemySetup>(setups[3])->Id(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<EnemySetup>(setups[3])->PendulumKind(), PendulumKind::Bad60Perfect1000);
    EXPECT_EQ(std::dynamic_pointer_cast<PropSetup>(setups[4])->Id(), 3);
    // HidesKey(true) gives the prop its key outright, although the issuer was created with 0 keys.
    EXPECT_TRUE(std::dynamic_pointer_cast<PropSetup>(setups[4])->HasKey());
}

TEST_F(EpisodeConstructorTest, UnknownHoboKindThrows) {
    const auto c = Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::None, SpawnerKey::None, SpawnerKey::None));
    try {
        Builder::Hobo(*c, static_cast<HoboKind>(4), Backward(true));
        FAIL() << "no exception";
    } catch (const KavuException& error) {
        // what() is compared in full, so the offending value has to follow the message on its own
        // line.
        EXPECT_EQ(std::string(error.what()), "Unknown hobo kind\nhoboKind: 4\n");
    }
}

TEST_F(EpisodeConstructorTest, EmptyQueuesThrowInsteadOfReadingPastTheEnd) {
    const auto c = Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::None, SpawnerKey::None, SpawnerKey::None));
    // EXPECT_THROW checks the type alone, so the inner catch compares the message and rethrows for
    // the macro to see the exception.
    EXPECT_THROW(
        {
            try {
                c->AddEnemy();
            } catch (const KavuException& error) {
                EXPECT_EQ(error.BaseMessage(), "Enemy queue is empty");
                throw;
            }
        },
        KavuException);
}

TEST_F(EpisodeConstructorTest, TrapQueueRepeatsItsShuffledOrder) {
    const auto balance = std::make_shared<TableBalance>(std::map<EnemyKind, std::int32_t>{}, EnemyKind::Headgut);
    const auto c = Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::None, SpawnerKey::None, SpawnerKey::None));
    TrapConstructor traps(*c, balance);
    // Copied because the queue is compared with this order after ten draws; a reference would
    // compare the queue with itself.
    const std::vector<TrapConstructor::TrapAction> order(traps.Queue().begin(), traps.Queue().end());
    ASSERT_EQ(order.size(), 5U);
    for (int i = 0; i < 5; ++i) {
        traps.AddTrap();
    }
    // Counts setups, not actions: five actions append eight setups, namely 1 for the chasm, 2 for
    // the downhill, 3 for the guarded wall and 2 for the fences.
    const auto firstRound = c->PathItemSetups().size();
    for (int i = 0; i < 5; ++i) {
        traps.AddTrap();
    }
    EXPECT_EQ(std::vector<TrapConstructor::TrapAction>(traps.Queue().begin(), traps.Queue().end()), order);
    const auto& setups = c->PathItemSetups();
    ASSERT_EQ(setups.size(), 2 * firstRound);
    for (std::size_t i = 0; i < firstRound; ++i) {
        EXPECT_EQ(setups[i]->Key(), setups[firstRound + i]->Key());
    }
    // One chasm, one downhill with its dead end, a Headgut guarding a wall, and the two fences per round.
    EXPECT_EQ(firstRound, 8U);
}

TEST_F(EpisodeConstructorTest, EnemyQueueHoldsTheBalancesCopies) {
    const auto balance = std::make_shared<TableBalance>(
        std::map<EnemyKind, std::int32_t>{{EnemyKind::Dog, 1}, {EnemyKind::Mara, 2}, {EnemyKind::Headgut, 2}},
        EnemyKind::Mara);
    const auto c = Make(std::make_shared<ConstructedSpawnerKeys>(SpawnerKey::None, SpawnerKey::None, SpawnerKey::None));
    EnemyConstructor enemies(*c, balance);
    std::map<EnemyKind, int> counts;
    for (const auto kind : enemies.Queue()) {
        ++counts[kind];
    }
    // The order is shuffled, so the copies per kind are compared instead: 1 + 2 + 2 gives a queue
    // of five.
    EXPECT_EQ(counts, (std::map<EnemyKind, int>{{EnemyKind::Dog, 1}, {EnemyKind::Mara, 2}, {EnemyKind::Headgut, 2}}));
    // Taken cyclically: ten draws use the shuffled order twice.
    const std::vector<EnemyKind> order(enemies.Queue().begin(), enemies.Queue().end());
    for (int i = 0; i < 10; ++i) {
        enemies.AddEnemy();
    }
    const auto& setups = c->PathItemSetups();
    ASSERT_EQ(setups.size(), 10U);
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemySetup;
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // For example, setups[7] must hold the kind at order[2], since 7 % 5 is 2.
        EXPECT_EQ(setups[i]->Key(), EnemySetup::GetKey(order[i % order.size()]));
    }
}

TEST_F(EpisodeConstructorTest, NegativeGroundSegmentNamesBothItems) {
    using Brask::Gameplay::Spawning::PathItems::Setup::Chasms::ChasmSetup;
    using Brask::Gameplay::Spawning::PathItems::Setup::Extras::ExtraItemSetup;
    // The chasm at distance 10 reaches 1.25 past its centre, to 11.25, while the extra stands at
    // 10 + 1 = 11 with no extent of its own. The ground between them would be 11 - 11.25 = -0.25
    // long.
    const BuiltEpisode::ItemSetups setups{std::make_shared<ChasmSetup>(10.0F, 0, PendulumKind::None),
                                          std::make_shared<ExtraItemSetup>(SpawnerKey::Extra, 1.0F, 0)};
    try {
        BuiltEpisode episode(setups, SpawnerKey::GroundEpisode1);
        FAIL() << "no exception";
    } catch (const KavuException& error) {
        // The items are numbered 0 and 2 because the ground segment between them takes index 1,
        // and the message shows distances, 10 and 11, in place of gaps.
        EXPECT_EQ(std::string(error.what()),
                  "Ground segment length is negative\npreviousItem: [0]ChasmTrap: 10 / 0\n"
                  "nextItem: [2]Extra: 11 / 0\nlength: -0.25\n");
    }
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
