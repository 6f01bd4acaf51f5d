#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/async/AsyncHost.h"
#include "platform/async/AsyncQueue.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogSink.h"
#include "platform/engine/PlatformLayers.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/WallClockSource.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {

class Component;
class SceneObject;
class Scene;

struct EngineOptions {
    std::int64_t stepUs = 10000;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    // The host reads the machine's clock for the log's time of day; tests keep it fixed at noon.
    bool localWallClock = false;
};

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
};

using EntryId = std::uint64_t;

// Owns virtual time, every scene object and its lifecycle, the frame loop and the event log; one exists at a time.
// The log sink, the random source, scripted input, the wall clock, the component index and the platform layers
// are parts of their own that it owns.
class HeadlessEngine : public virtual Async::AsyncHost {
public:
    explicit HeadlessEngine(EngineOptions options);
    // Destroys every object (OnDestroy(), scope disposal), then the platform layers, then shuts the async queue
    // down and resets the static slots.
    ~HeadlessEngine();

    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // The engine in use; throws InvalidOperationError when there is none.
    static HeadlessEngine& Current();
    static bool Exists();

    const EngineOptions& Options() const { return _options; }

    std::int64_t Frame() const override { return _frame; }
    std::int64_t NowUs() const override { return _nowUs; }

    // Runs one frame; throws InvalidOperationError when called from inside a frame.
    void Step();

    EventLog& Events() { return _events; }
    const EventLog& Events() const { return _events; }

    // Appends a record stamped with the current frame and time.
    void Record(std::string channel, std::string subject, std::string verb, LogFields fields = {});

    Platform::Engine::LogSink& LogSink() { return _logSink; }
    int ErrorLineCount() const { return _logSink.ErrorLines(); }
    int FatalLineCount() const { return _logSink.FatalLines(); }

    Platform::Engine::RandomSource& RandomSource() { return _random; }
    Platform::Engine::ScriptedInput& ScriptedInput() { return _scriptedInput; }
    const Platform::Engine::WallClockSource& WallClockSource() const { return _wallClock; }
    Platform::Engine::ComponentIndex& ComponentIndex() { return _index; }

    Async::AsyncQueue& AsyncQueue() override { return *_async; }

    // Faults of forgotten tasks, each also written as an error line.
    int UnobservedErrors() const { return _unobservedErrors; }
    void CountUnobservedError() override { ++_unobservedErrors; }

    // ---- Scenes and objects

    // An empty scene, loaded at once; it becomes the active scene when there is none.
    std::shared_ptr<Scene> CreateScene(std::string name);
    // Builds a scene inactive, then activates it as one batch. A builder that throws leaves no scene behind.
    std::shared_ptr<Scene> BuildScene(std::string name, const std::function<void(Scene&)>& build);
    // Destroys the scene's objects now (OnDestroy() runs inside this call) and forgets the scene.
    void UnloadScene(const std::shared_ptr<Scene>& scene);
    std::vector<std::shared_ptr<Scene>> Scenes() const { return _scenes; }
    std::shared_ptr<Scene> FindScene(std::string_view name) const;
    // Empty when no scene is loaded.
    std::shared_ptr<Scene> ActiveScene() const;
    void SetActiveScene(const std::shared_ptr<Scene>& scene);
    // The roots of objects kept across loads.
    std::vector<std::shared_ptr<SceneObject>> KeptRoots() const { return _keptRoots; }

    // Builds an object under `parent` (or as a root of the active scene when empty) with nothing below it waking
    // while `build` runs, then activates it as one batch (a builder may leave the root inactive). A builder that
    // throws leaves nothing behind.
    std::shared_ptr<SceneObject> BuildObject(const std::shared_ptr<SceneObject>& parent, std::string name,
                                             const std::function<void(SceneObject&)>& build);

    // Marks the object and its subtree for destruction at the end of the frame.
    void Destroy(SceneObject& object);

    // Runs in the scene phase of the next frame, requests in the order they were made; the scene layer's loads
    // and unloads go through here.
    void QueueSceneOperation(std::function<void()> operation);

    // ---- Hooks for the dependency-injection container

    // Runs `entry` once, in the start phase of the first frame after the current one, before the OnStart() calls;
    // entries run in the order they were added, inside the guard under `callback` and the owner's name. An entry
    // whose owner has been marked for destruction by then is dropped.
    void AddStartEntry(const std::shared_ptr<Component>& owner, std::string callback, std::function<void()> entry);
    // Runs `tick` in update phase (b) of every frame after the current one until it is removed or its owner is
    // marked for destruction; ticks run in the order they were added.
    EntryId AddTickEntry(const std::shared_ptr<Component>& owner, std::string callback, std::function<void()> tick);
    void RemoveTickEntry(EntryId id);

    // ---- Layers and phase hooks

    // An installed platform layer or engine-lifetime service (see InstallPlatformLayers); lookups never create,
    // so a type that is not installed throws InvalidOperationError.
    template <class T>
    T& Extension() {
        if (T* found = _layers.Find<T>()) {
            return *found;
        }
        throw InvalidOperationError("No platform layer " + Text::TypeName(std::type_index(typeid(T))) +
                                    " is installed in the engine");
    }

    // Runs in its phase of every frame after that phase's layers, hooks of one phase in the order they were
    // added; a hook added during its phase's pass runs from the next frame.
    EntryId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(EntryId id);

    // Scripted input (also reachable through ScriptedInput()).
    void SetInputRoute(std::string kind, ScriptedInput::Route route) {
        _scriptedInput.SetRoute(std::move(kind), std::move(route));
    }
    void ScheduleInput(std::int64_t atUs, std::string kind, std::string path) {
        _scriptedInput.Schedule(atUs, std::move(kind), std::move(path));
    }
    void SetInputValueRoute(std::string kind, ScriptedInput::ValueRoute route) {
        _scriptedInput.SetValueRoute(std::move(kind), std::move(route));
    }
    void ScheduleInputValue(std::int64_t atUs, std::string kind, std::string path, float value) {
        _scriptedInput.ScheduleValue(atUs, std::move(kind), std::move(path), value);
    }
    void SchedulePause(std::int64_t atUs, bool paused) { _scriptedInput.SchedulePause(atUs, paused); }

    // ---- The engine guard

    // Runs `callback` of `component`; an escaping exception becomes the error line
    // "Exception in <callback> of <object path> (<component type>): <exception type>: <what>".
    template <class F>
    void Guard(std::string_view callback, const Component& component, F&& body) {
        try {
            body();
        } catch (...) {
            ReportException(callback, component, std::current_exception());
        }
    }
    template <class F>
    void Guard(std::string_view callback, std::string_view subject, std::string_view type, F&& body) {
        try {
            body();
        } catch (...) {
            ReportException(callback, subject, type, std::current_exception());
        }
    }
    void ReportException(std::string_view callback, const Component& component, std::exception_ptr error);
    void ReportException(std::string_view callback, std::string_view subject, std::string_view type,
                         std::exception_ptr error);

    // ---- Time and display

    float DeltaTime() const;
    float GameTime() const;
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate);
    Platform::Engine::RefreshRate DisplayRefreshRate() const { return _refreshRate; }
    void SetDisplayRefreshRate(Platform::Engine::RefreshRate rate) { _refreshRate = rate; }

    // Values served by Random::Value() before the generator; each must lie in [0, 1).
    void QueueRandom(const std::vector<float>& values) { _random.Queue(values); }

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;
    friend class Transform;

    struct StartEntry;
    struct TickEntry;
    struct PhaseHook;

    void RunScenePhase();
    void RunStartPhase();
    void RunStartEntries();
    void RunLayers(FramePhase phase);
    void RunTicks();
    void RunUpdates();
    void RunDestructionPhase();

    void ActivateBatch(const std::vector<SceneObject*>& roots);
    void Wake(Component& component);
    void OnComponentAttached(SceneObject& object, const std::shared_ptr<Component>& component);
    // Puts a new or moved object (the last of its siblings) in its place in the component index's order.
    void Placed(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void RunDestroyCallbacks(SceneObject& object);
    void Detach(SceneObject& object);
    void Release(SceneObject& object);
    void DestroyEverything();

    EngineOptions _options;
    std::int64_t _frame = 0;
    std::int64_t _nowUs = 0;
    bool _inFrame = false;
    EventLog _events;
    Platform::Engine::LogSink _logSink{*this};
    Platform::Engine::RandomSource _random;
    Platform::Engine::WallClockSource _wallClock;
    Platform::Engine::ScriptedInput _scriptedInput{*this};
    int _unobservedErrors = 0;
    std::unique_ptr<Async::AsyncQueue> _async;
    Platform::Engine::ComponentIndex _index;

    std::vector<std::shared_ptr<Scene>> _scenes;
    std::weak_ptr<Scene> _activeScene;
    std::vector<std::shared_ptr<SceneObject>> _keptRoots;
    std::vector<std::shared_ptr<SceneObject>> _pendingDestroy;
    std::vector<std::shared_ptr<SceneObject>> _destroying;
    std::vector<std::weak_ptr<Component>> _pendingStart;
    // Set by a wake, an object's activation and a component's enabling: whether a waiting component may start.
    bool _startMayBeDue = true;
    std::vector<std::weak_ptr<Component>> _starting;
    std::vector<std::weak_ptr<Component>> _notYetStarted;
    std::vector<std::function<void()>> _sceneOperations;
    std::vector<std::function<void()>> _runningSceneOperations;

    EntryId _lastEntryId = 0;
    std::vector<std::shared_ptr<StartEntry>> _startEntries;
    std::vector<std::shared_ptr<StartEntry>> _dueStartEntries;
    std::vector<std::shared_ptr<TickEntry>> _tickEntries;
    bool _tickRemoved = false;
    std::vector<std::shared_ptr<PhaseHook>> _phaseHooks;
    bool _hookRemoved = false;
    int _hookPasses = 0;

    // Last: layers may use every other part while they are made and destroyed.
    PlatformLayers _layers;

    int _targetFrameRate = -1;
    Platform::Engine::RefreshRate _refreshRate;
};

}  // namespace Kavu::Platform::Engine
