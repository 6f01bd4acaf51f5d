/*
 * Checks the engine's frame loop and lifetime: the order of the phases, when start and tick
 * entries begin and end, how errors inside a frame are contained, and what teardown leaves behind.
 * Most tests use the fixture's engine and advance it with RunFrames. The later ones build their
 * own engine in an inner scope, because only one may exist at a time and the checks need to run
 * after it has gone.
 */
#include "platform/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Waits.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StaticSlot.h"
#include "platform/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

using Calls = std::vector<std::string>;

// Writes its lifecycle calls into a list of the test's, which must be set before the first call
// because there is no null check.
struct Probe : Eng::Component {
    Calls* calls = nullptr;
    void OnStart() override { calls->push_back("OnStart"); }
    void OnUpdate() override { calls->push_back("OnUpdate"); }
    void OnDestroy() override { calls->push_back("OnDestroy"); }
};

class HeadlessEngineTest : public Kavu::Testing::EngineFixture {};

TEST_F(HeadlessEngineTest, FramePhasesRunInTheirOrder) {
    Calls calls;
    const auto scene = Engine().CreateScene("S");
    const auto object = scene->CreateChild("Probe");
    const auto probe = object->AddComponent<Probe>([&](Probe& p) { p.calls = &calls; });
    Engine().AddStartEntry(probe, "StartAsync", [&] { calls.push_back("start entry"); });
    Engine().AddTickEntry(probe, "Tick", [&] { calls.push_back("tick"); });
    Engine().QueueSceneOperation([&] { calls.push_back("scene"); });
    Engine().SetInputRoute("click", [&](const std::string& path) { calls.push_back("click " + path); });
    // Time 0 is already due in the first frame, so the click arrives in that frame's input phase.
    Engine().ScheduleInput(0, "click", "S/Button");
    // Registered in an order unlike that of the phases, so the expected list can come only from
    // the phase each hook names.
    const std::vector<std::pair<Eng::FramePhase, std::string>> hooks{{Eng::FramePhase::Late, "late"},
                                                                     {Eng::FramePhase::Animation, "animation"},
                                                                     {Eng::FramePhase::Tweens, "tweens"},
                                                                     {Eng::FramePhase::Physics, "physics"}};
    for (const auto& [phase, name] : hooks) {
        Engine().AddPhaseHook(phase, [&calls, name = name] { calls.push_back(name); });
    }
    // Frame() already reads 1 during the first step. Destroying the object this late still brings
    // its OnDestroy at the end of the same frame.
    Engine().AddPhaseHook(Eng::FramePhase::Late, [&] {
        if (Engine().Frame() == 1) {
            Eng::Destroy(object);
        }
    });

    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"scene", "start entry", "OnStart", "click S/Button", "physics", "tick", "OnUpdate",
                            "tweens", "animation", "late", "OnDestroy"}));
    calls.clear();
    RunFrames(1);
    // The start entry and the scene operation ran once, and the tick ended with its owner. The
    // hooks were given no owner and go on.
    EXPECT_EQ(calls, (Calls{"physics", "tweens", "animation", "late"}));
}

TEST_F(HeadlessEngineTest, StartAndTickEntriesBeginInTheNextFrameAndRunInsideTheGuard) {
    const auto scene = Engine().CreateScene("S");
    const auto object = scene->CreateChild("Scope");
    Calls ownerCalls;
    const auto owner = object->AddComponent<Probe>([&](Probe& p) { p.calls = &ownerCalls; });
    int ticks = 0;
    RunFrames(1);
    // Throws in the same frame in which the tick below first runs. The tick must still be counted,
    // and the error line must name the entry, the owner's path and its type.
    Engine().AddStartEntry(owner, "StartAsync", [] { throw std::runtime_error("no start"); });
    const auto id = Engine().AddTickEntry(owner, "Tick", [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    RunFrames(2);
    EXPECT_EQ(ticks, 2);
    ExpectErrorLine("Exception in StartAsync of S/Scope (Probe): runtime_error: no start");
    Engine().RemoveTickEntry(id);
    RunFrames(1);
    EXPECT_EQ(ticks, 2);

    // Added and cut off before a frame has passed, so the count staying at 2 shows that an entry
    // of a marked owner does not run even once.
    Engine().AddTickEntry(owner, "Tick", [&] { ++ticks; });
    Eng::Destroy(object);
    RunFrames(2);
    EXPECT_EQ(ticks, 2) << "a tick whose owner is marked for destruction stops";
}

// A removal finds its entry among many, some removed and erased already, some removed in the same frame, others
// added after it; removing one twice or an id that was never given changes nothing.
struct TickOwner : Eng::Component {};

TEST_F(HeadlessEngineTest, RemovingTickEntriesInAnyOrderStopsExactlyThoseEntries) {
    const auto owner = Engine().CreateScene("S")->CreateChild("Scope")->AddComponent<TickOwner>();
    std::vector<int> ticks(8, 0);
    std::vector<Eng::EntryId> ids;
    for (std::size_t i = 0; i < 6; ++i) {
        // Takes i by value, since the loop variable is gone when the tick runs, but ticks by
        // reference, so that the test sees the counts.
        ids.push_back(Engine().AddTickEntry(owner, "Tick", [&ticks, i] { ++ticks[i]; }));
    }
    RunFrames(1);
    Engine().RemoveTickEntry(ids[4]);
    Engine().RemoveTickEntry(ids[1]);
    RunFrames(1);
    for (std::size_t i = 6; i < 8; ++i) {
        ids.push_back(Engine().AddTickEntry(owner, "Tick", [&ticks, i] { ++ticks[i]; }));
    }
    // Removed a second time, after a frame has passed and newer entries have been added; none of
    // those may be hit instead.
    Engine().RemoveTickEntry(ids[4]);
    Engine().RemoveTickEntry(ids[6]);
    Engine().RemoveTickEntry(ids[0]);
    Engine().RemoveTickEntry(ids.back() + 100);
    RunFrames(1);
    // Three frames ran. Entries 2, 3 and 5 ticked in each; 1 and 4 were removed after the first
    // and 0 after the second. Entry 6 was removed before its first frame, and 7 saw only the last.
    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 3, 3, 1, 3, 0, 1}));
}

struct Nester : Eng::Component {
    // Runs inside the engine's own step, so this call is a nested one.
    void OnUpdate() override { Eng::HeadlessEngine::Current().Step(); }
};

TEST_F(HeadlessEngineTest, AStepFromInsideAFrameThrowsAndTheFrameGoesOn) {
    Engine().CreateScene("S")->CreateChild("Nester")->AddComponent<Nester>();
    // Each frame makes one refused call, hence the two error lines expected below. The refused
    // steps do not count as frames.
    RunFrames(2);
    EXPECT_EQ(Engine().Frame(), 2);
    ExpectErrorLine(
        "Exception in OnUpdate of S/Nester (Nester): InvalidOperationError: Step() was called from "
        "inside a frame");
    ExpectErrorLine("Step() was called from inside a frame");
}

// A layer type that nothing installs, so a lookup for it has to fail.
struct NotInstalled {};

TEST_F(HeadlessEngineTest, ALookupFindsAnInstalledLayerAndNeverMakesOne) {
    EXPECT_THROW(Engine().Extension<NotInstalled>(), Eng::InvalidOperationError);
    EXPECT_THROW(Engine().Extension<NotInstalled>(), Eng::InvalidOperationError) << "the first lookup made none";
    auto& runner = Engine().Extension<Kavu::Platform::Tween::TweenRunner>();
    EXPECT_EQ(&Engine().Extension<Kavu::Platform::Tween::TweenRunner>(), &runner);
}

// The late-phase records of a scene with a camera brain and a one-shot source that ends in the first frame, the
// source played before or after the brain is made.
std::vector<std::string> LatePhaseRecords(bool audioFirst) {
    // Lives only for this call, which lets the caller run the function twice although two engines
    // cannot exist together.
    Eng::HeadlessEngine engine({});
    const auto scene = engine.CreateScene("S");
    const auto source = scene->CreateChild("Speaker")->AddComponent<Kavu::Platform::Audio::AudioSource>();
    source->SetClip(std::make_shared<Kavu::Platform::Audio::AudioClip>(Kavu::Platform::Audio::AudioClip{"Beep", 0}));
    const auto makeCameras = [&] {
        scene->CreateChild("Main")->AddComponent<Kavu::Platform::Cameras::CameraBrain>();
        scene->CreateChild("View")->AddComponent<Kavu::Platform::Cameras::VirtualCamera>();
    };
    if (audioFirst) {
        source->Play();
        makeCameras();
    } else {
        makeCameras();
        source->Play();
    }
    engine.Step();
    std::vector<std::string> lines;
    for (const auto& record : engine.Events().Records()) {
        // Keeps the records of the step alone, as the setup before it is run in a different order
        // on purpose.
        if (record.frame == 1) {
            lines.push_back(record.Text());
        }
    }
    return lines;
}

TEST(HeadlessEngineLayerTest, TheLatePhaseOrderDoesNotDependOnWhichLayerWasTouchedFirst) {
    const auto audioFirst = LatePhaseRecords(true);
    EXPECT_EQ(audioFirst, LatePhaseRecords(false));
    // The two runs could agree on a wrong order, so the order itself is spelled out too.
    EXPECT_EQ(audioFirst, (std::vector<std::string>{"0.010 f1 camera S/Main Live camera=S/View",
                                                    "0.010 f1 audio S/Speaker Ended clip=Beep"}))
        << "camera brains choose before audio advances";
}

// Lives at namespace scope and so outlasts the engine; only the teardown can bring its value back
// to 0.
Eng::StaticSlot<int> slot;

TEST(HeadlessEngineLifetimeTest, DestroyingTheEngineDestroysEveryObjectAndResetsStaticSlots) {
    Calls calls;
    {
        Eng::HeadlessEngine engine({});
        EXPECT_THROW(Eng::HeadlessEngine second({}), Eng::InvalidOperationError);
        const auto scene = engine.CreateScene("S");
        scene->CreateChild("A")->AddComponent<Probe>([&](Probe& p) { p.calls = &calls; });
        const auto kept = scene->CreateChild("Kept");
        kept->AddComponent<Probe>([&](Probe& p) { p.calls = &calls; });
        // Moves the object out of the scene, as its path without "S/" shows. Teardown must reach
        // it separately from the scene's own objects.
        kept->KeepAcrossLoads();
        EXPECT_EQ(kept->Path(), "Kept");
        slot.Set(5);
    }
    // One call from each of the two probes. No frame was run, so neither has an OnStart.
    EXPECT_EQ(calls, (Calls{"OnDestroy", "OnDestroy"}));
    EXPECT_EQ(slot.Value(), 0);
    EXPECT_FALSE(Eng::HeadlessEngine::Exists());
    EXPECT_THROW(Eng::HeadlessEngine::Current(), Eng::InvalidOperationError);
}

// Starts a coroutine and lets go of its task, so the suspended body has to be cleaned up by
// someone other than the component.
struct Waiter : Eng::Component {
    bool* resumed = nullptr;
    void OnStart() override { WaitLong().Forget(); }
    Async::Task<> WaitLong() {
        // Outlasts the single step of the test, so teardown finds the body suspended here.
        co_await Async::Delay(100000);
        *resumed = true;
    }
};

TEST(HeadlessEngineLifetimeTest, TeardownUnwindsAComponentCoroutineStillWaiting) {
    bool resumed = false;
    std::weak_ptr<Waiter> weak;
    {
        Eng::HeadlessEngine engine({});
        // This pointer is declared after the engine and is released before it, so it cannot be
        // what keeps the component alive during teardown.
        const auto waiter =
            engine.CreateScene("S")->CreateChild("W")->AddComponent<Waiter>([&](Waiter& w) { w.resumed = &resumed; });
        weak = waiter;
        engine.Step();
    }
    EXPECT_FALSE(resumed) << "a cancelled wait does not resume the body";
    EXPECT_TRUE(weak.expired()) << "the suspended frame no longer keeps the component";
}

}  // namespace
