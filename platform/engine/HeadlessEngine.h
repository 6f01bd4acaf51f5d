#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/async/AsyncHost.h"
#include "platform/async/AsyncQueue.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Log.h"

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

// The phases that later engine layers (physics, tweens, animators, cameras and audio) plug into.
enum class FramePhase { Physics, Tweens, Animation, Late };

struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
};

struct RandomKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend auto operator<=>(const RandomKey&, const RandomKey&) = default;
};

using EntryId = std::uint64_t;

// Owns virtual time, every scene object, the frame loop and the event log. One exists at a time.
class HeadlessEngine : public virtual Async::AsyncHost {
public:
    explicit HeadlessEngine(EngineOptions options);
    // Destroys every object (OnDestroy(), scope disposal), then shuts the async queue down and resets the static
    // slots.
    ~HeadlessEngine();

    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // The engine in use; throws InvalidOperationError when there is none.
    static HeadlessEngine& Current();
    static bool Exists();

    const EngineOptions& Options() const { return _options; }

    std::int64_t Frame() const override { return _frame; }
    std::int64_t NowUs() const override { return _nowUs; }

    // Runs one frame.
    void Step();

    EventLog& Events() { return _events; }
    const EventLog& Events() const { return _events; }

    // Appends a record stamped with the current frame and time.
    void Record(std::string channel, std::string subject, std::string verb, LogFields fields = {});

    void WriteLog(LogLevel level, std::string_view text);
    EventView<const std::string&, const std::string&, LogLevel> MessageLogged() { return EventView(_messageLogged); }

    int ErrorLineCount() const { return _errorLines; }
    int FatalLineCount() const { return _fatalLines; }

    std::int64_t TimeOfDay() const;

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

    // ---- Hooks for the later engine layers

    // Runs in its phase of every frame, hooks of one phase in the order they were added.
    EntryId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(EntryId id);

    // Routes scripted input of a kind ("click", "collider") to the layer that owns it.
    void SetInputRoute(std::string kind, std::function<void(const std::string& path)> route);
    // Delivered in the input phase of the first frame whose time is at least `atUs`.
    void ScheduleInput(std::int64_t atUs, std::string kind, std::string path);
    void SchedulePause(std::int64_t atUs, bool paused);

    // A service of a later layer that lives as long as this engine: made on first use, destroyed after every
    // object and before the async queue shuts down.
    template <class T>
    T& Extension() {
        const std::type_index key(typeid(T));
        auto it = _extensions.find(key);
        if (it == _extensions.end()) {
            _extensionOrder.push_back(key);
            it = _extensions.emplace(key, std::make_shared<T>()).first;
        }
        return *static_cast<T*>(it->second.get());
    }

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

    // ---- Time, display, random

    float DeltaTime() const;
    float GameTime() const;
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate);
    Platform::Engine::RefreshRate DisplayRefreshRate() const { return _refreshRate; }
    void SetDisplayRefreshRate(Platform::Engine::RefreshRate rate) { _refreshRate = rate; }

    float RandomValue();
    std::int32_t RandomInt(std::int32_t n);
    std::uint64_t NewSeed();
    RandomKey NewKey();
    // Values served by RandomValue() before the generator; each must lie in [0, 1).
    void QueueRandom(const std::vector<float>& values);

private:
    friend class SceneObject;
    friend class Scene;
    friend class Transform;

    struct StartEntry;
    struct TickEntry;
    struct PhaseHook;
    struct ScriptedInput;

    void RunScenePhase();
    void RunStartPhase();
    void RunInputPhase();
    void RunHooks(FramePhase phase);
    void RunTicks();
    void RunUpdates();
    void RunDestructionPhase();

    void ActivateBatch(const std::vector<SceneObject*>& roots);
    void Wake(Component& component);
    void OnComponentAttached(SceneObject& object, const std::shared_ptr<Component>& component);
    void DestroyNow(SceneObject& object);
    void RunDestroyCallbacks(SceneObject& object);
    void Detach(SceneObject& object);
    void PreOrder(std::vector<SceneObject*>& out) const;
    void DestroyEverything();

    EngineOptions _options;
    std::int64_t _frame = 0;
    std::int64_t _nowUs = 0;
    EventLog _events;
    Event<const std::string&, const std::string&, LogLevel> _messageLogged;
    int _errorLines = 0;
    int _fatalLines = 0;
    int _logRaiseDepth = 0;
    int _unobservedErrors = 0;
    std::unique_ptr<Async::AsyncQueue> _async;

    std::vector<std::shared_ptr<Scene>> _scenes;
    std::weak_ptr<Scene> _activeScene;
    std::vector<std::shared_ptr<SceneObject>> _keptRoots;
    std::vector<std::shared_ptr<SceneObject>> _pendingDestroy;
    std::vector<std::weak_ptr<Component>> _pendingStart;
    std::vector<std::function<void()>> _sceneOperations;

    EntryId _lastEntryId = 0;
    std::vector<std::shared_ptr<StartEntry>> _startEntries;
    std::vector<std::shared_ptr<TickEntry>> _tickEntries;
    std::vector<std::shared_ptr<PhaseHook>> _phaseHooks;
    std::map<std::string, std::function<void(const std::string&)>> _inputRoutes;
    std::vector<ScriptedInput> _scriptedInput;
    std::uint64_t _scriptedInputSeq = 0;

    std::map<std::type_index, std::shared_ptr<void>> _extensions;
    std::vector<std::type_index> _extensionOrder;

    int _targetFrameRate = -1;
    Platform::Engine::RefreshRate _refreshRate;
    std::mt19937_64 _random;
    std::deque<float> _queuedRandom;
};

}  // namespace Kavu::Platform::Engine
