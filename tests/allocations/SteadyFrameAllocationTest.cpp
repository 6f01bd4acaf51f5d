#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/episodes/configs/base/EpisodeKind.h"
#include "bench/CountingAllocator.h"
#include "bench/HandlingEpisode.h"
#include "content/Content.h"
#include "core/di/instances/IInstanceGetter.h"
#include "host/Driver.h"
#include "persons/player/IPlayer.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/StatePool.h"
#include "platform/async/Waits.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/integration/WallRun.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Audio = Kavu::Platform::Audio;
namespace Cams = Kavu::Platform::Cameras;
namespace Eng = Kavu::Platform::Engine;
namespace Phys = Kavu::Platform::Physics;
namespace Tw = Kavu::Platform::Tween;
using Kavu::Bench::Allocations;

constexpr int SteadyFrames = 1000;
// Under AddressSanitizer every task state and coroutine frame comes from the heap, so that a use after free is
// caught: a frame that makes tasks allocates there by design.
constexpr bool Pooled = KAVU_ASYNC_POOL != 0;

// Heap allocations made by `frames` frames of `engine`.
std::uint64_t AllocationsOver(Eng::HeadlessEngine& engine, int frames) {
    const auto before = Allocations();
    for (int i = 0; i < frames; ++i) {
        engine.Step();
    }
    return Allocations() - before;
}

// The host's own run of a fresh start: after the tutorial's intro the player runs towards its first item, and those
// frames, the whole game's among them, make nothing on the heap.
TEST(SteadyFrameAllocationTest, FramesOfTheHostsTutorialRunBeforeItsFirstItemMakeNoAllocation) {
    if (!Pooled) {
        GTEST_SKIP() << "the task pool is off";
    }
    // The intro ends, and the run looking back starts, before 7 s; its tension sound ends before 10.5 s; the chasm
    // is reached after 12 s.
    constexpr std::int64_t RunningUs = 10'600'000;
    constexpr int RunningFrames = 60;
    auto pattern = (std::filesystem::temp_directory_path() / "kavu-alloc-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Kavu::Host::HostOptions options;
    options.dataDir = pattern;
    options.fresh = true;
    options.localWallClock = false;
    options.goal = {.kind = Kavu::Host::GoalKind::Time, .count = 1, .timeUs = RunningUs};
    {
        Kavu::Host::Driver driver(options);
        ASSERT_TRUE(driver.Run().goalReached);
        ASSERT_GT(Allocations(), 0U) << "the counting allocator is the one in use";
        auto& engine = driver.Engine();
        const auto records = engine.Events().Records().size();
        EXPECT_EQ(AllocationsOver(engine, RunningFrames), 0U);
        EXPECT_EQ(engine.Events().Records().size(), records) << "nothing was reached or started";
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

struct Spinner : Eng::Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

class BusyFrameAllocationTest : public Kavu::Testing::EngineFixture {};

// Every per-frame pass of the engine at once: updates, ticks, phase hooks, event raises, pending delays, running
// tweens, a playing source, a camera brain choosing among cameras, a falling body and a resting pair of colliders.
TEST_F(BusyFrameAllocationTest, FramesWithPendingDelaysRunningTweensAndEveryPassMakeNoAllocation) {
    const auto scene = Engine().CreateScene("S");
    std::vector<std::shared_ptr<Spinner>> spinners;
    for (int i = 0; i < 100; ++i) {
        const auto parent = scene->CreateChild("Group");
        for (int j = 0; j < 10; ++j) {
            spinners.push_back(parent->CreateChild("Item")->AddComponent<Spinner>());
        }
        static_cast<void>(Tw::ScaleTo(parent->Transform(), Eng::Vector3{2.0f, 2.0f, 2.0f}, 1.0e5f));
    }
    std::vector<Async::Task<>> delays;
    for (int i = 0; i < 1000; ++i) {
        delays.push_back(Async::Delay(1000LL * 1000 * 1000));
    }
    Eng::Event<int> changed;
    int heard = 0;
    changed.Subscribe([&heard](int value) { heard += value; });
    Engine().AddTickEntry(spinners.front(), "Tick", [&changed] { changed.Raise(1); });
    Engine().AddPhaseHook(Eng::FramePhase::Late, [&changed] { changed.Raise(1); });
    const auto camera = scene->CreateChild("Main");
    camera->AddComponent<Cams::CameraBrain>();
    scene->CreateChild("Near")->AddComponent<Cams::VirtualCamera>()->SetPriority(2);
    scene->CreateChild("Far")->AddComponent<Cams::VirtualCamera>()->SetPriority(1);
    const auto source = scene->CreateChild("Music")->AddComponent<Audio::AudioSource>();
    source->SetClip(std::make_shared<Audio::AudioClip>(Audio::AudioClip{"Theme", 1.0f}));
    source->SetLoop(true);
    source->Play();
    const auto resting = scene->CreateChild("Resting");
    resting->AddComponent<Phys::SphereCollider>();
    resting->AddComponent<Phys::RigidBody>()->SetIsKinematic(true);
    scene->CreateChild("Floor")->AddComponent<Phys::BoxCollider>();
    const auto falling = scene->CreateChild("Falling");
    falling->Transform().SetPosition({1000.0f, 0.0f, 0.0f});
    falling->AddComponent<Phys::SphereCollider>();
    falling->AddComponent<Phys::RigidBody>();
    RunFrames(3);
    const int updates = spinners.back()->updates;
    const int raises = heard;

    EXPECT_EQ(AllocationsOver(Engine(), SteadyFrames), 0U);
    EXPECT_EQ(spinners.back()->updates, updates + SteadyFrames) << "every pass ran in every frame";
    EXPECT_EQ(heard, raises + 2 * SteadyFrames);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(falling->Transform().Position().y, -400.0f) << "the body fell all along";
}

Async::Task<int> Immediate(int value) {
    co_return value;
}

Async::Task<int> AwaitOne(Async::Task<int> task) {
    const int value = co_await task;
    co_return value + 1;
}

// Its frame holds the scratch across the suspension, so it is larger than the pool's largest class.
Async::Task<int> WithLargeFrame(Async::Task<> wait) {
    std::array<char, 4096> scratch{};
    co_await wait;
    co_return scratch[0] + 1;
}

int AwaitAndComplete() {
    Async::CompletionSource<int> source;
    auto awaiting = AwaitOne(source.GetTask());
    source.TrySetResult(1);
    return Immediate(awaiting.Result()).Result();
}

int AwaitWithLargeFrame() {
    Async::CompletionSource<> gate;
    auto task = WithLargeFrame(gate.GetTask());
    gate.TrySetResult();
    return task.Result();
}

TEST(TaskPoolAllocationTest, FramesAndStatesComeFromThePoolOnceItHasGrownAndLargeFramesFromTheHeap) {
    if (!Pooled) {
        GTEST_SKIP() << "the task pool is off";
    }
    ASSERT_EQ(AwaitAndComplete(), 2);
    const auto before = Allocations();
    for (int i = 0; i < 1000; ++i) {
        AwaitAndComplete();
    }
    EXPECT_EQ(Allocations() - before, 0U);

    ASSERT_EQ(AwaitWithLargeFrame(), 1);
    const auto beforeLarge = Allocations();
    ASSERT_EQ(AwaitWithLargeFrame(), 1);
    EXPECT_EQ(Allocations() - beforeLarge, 1U) << "the frame alone, from the heap";
}

// Persons running among standing items on two levels, each with the real handling loop: every step opens its
// cancellation, asks the registry, reads a fresh reach interval per candidate, races the gap waits, publishes the
// item reached and waits until it is behind; a re-sort follows every passed item.
TEST(HandlingAllocationTest, StepsOfPersonsReachingHandlingAndPassingItemsMakeNoAllocation) {
    if (!Pooled) {
        GTEST_SKIP() << "the task pool is off";
    }
    namespace Handling = Kavu::Bench::Handling;
    constexpr int Items = 60;
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Handling");
    Handling::Episode episode;
    Handling::AddItems(*scene, episode, Items);
    Handling::AddPersons(*scene, episode, Items / Handling::ItemsPerPerson, Handling::LapEnd(Items));
    // Every person through its first steps, with every list and pool at the size a step needs.
    AllocationsOver(engine, 600);
    *episode.passed = 0;

    EXPECT_EQ(AllocationsOver(engine, SteadyFrames), 0U);
    EXPECT_GE(*episode.passed, 15) << "items were passed all along";
    Handling::Dispose(episode);
}

class EpisodeSceneAllocationTest : public Kavu::Testing::WidgetFixture {};

// The content's episode scene with the real player running on its path: every per-frame pass of the game's movement,
// camera, animation, spawning and item registry at once, with nothing reached in between.
TEST_F(EpisodeSceneAllocationTest, FramesOfThePlayerRunningBetweenItemsMakeNoAllocation) {
    if (!Pooled) {
        GTEST_SKIP() << "the task pool is off";
    }
    constexpr float FarWall = 400.0f;
    constexpr int Frames = 300;
    const auto application = Kavu::Testing::Integration::WallRun::AddApplication(*scene, FarWall);
    const auto gameplayScope = Kavu::Testing::Integration::WallRun::ComposeScene(application);
    const auto published = gameplayScope->Resolve<
        Kavu::Brask::Core::DI::Instances::IInstanceGetter<Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer>>();
    std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer> player;
    ASSERT_TRUE(RunUntil([&] { return published->TryGet(player); }, 1000));
    // Up to speed, with every list and pool at the size a running frame needs.
    ASSERT_TRUE(RunUntil([&] { return player->Distance() > 20.0f; }, 10000));
    RunFrames(60);
    const float from = player->Distance();
    const auto records = Engine().Events().Records().size();

    EXPECT_EQ(AllocationsOver(Engine(), Frames), 0U);
    EXPECT_GT(player->Distance(), from + 10.0f) << "the player ran all along";
    EXPECT_LT(player->Distance(), FarWall - 14.0f) << "nothing was reached";
    EXPECT_EQ(Engine().Events().Records().size(), records);
}

}  // namespace
