#include "platform/engine/HeadlessEngine.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StaticSlot.h"
#include "platform/text/NumberText.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {
namespace {

HeadlessEngine* current = nullptr;

constexpr std::string_view FatalPrefix = "Fatal |";

template <class T>
void EraseOne(std::vector<std::shared_ptr<T>>& items, const T* item) {
    const auto it = std::find_if(items.begin(), items.end(), [item](const auto& p) { return p.get() == item; });
    if (it != items.end()) {
        items.erase(it);
    }
}

void CollectPreOrder(const std::shared_ptr<SceneObject>& object, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(object);
    for (const auto& child : object->Children()) {
        CollectPreOrder(child, out);
    }
}

}  // namespace

struct HeadlessEngine::StartEntry {
    std::weak_ptr<Component> owner;
    std::string callback;
    std::function<void()> run;
    std::int64_t frame = 0;
};

struct HeadlessEngine::TickEntry {
    EntryId id = 0;
    std::weak_ptr<Component> owner;
    std::string callback;
    std::function<void()> run;
    std::int64_t frame = 0;
    bool removed = false;
};

struct HeadlessEngine::PhaseHook {
    EntryId id = 0;
    FramePhase phase = FramePhase::Physics;
    std::function<void()> run;
    bool removed = false;
};

struct HeadlessEngine::ScriptedInput {
    std::int64_t atUs = 0;
    std::uint64_t sequence = 0;
    std::string kind;
    std::string path;
    bool paused = false;
};

HeadlessEngine::HeadlessEngine(EngineOptions options)
    : _options(std::move(options)), _async(std::make_unique<Async::AsyncQueue>()), _random(_options.seed) {
    if (current != nullptr) {
        throw InvalidOperationError("A headless engine exists already");
    }
    current = this;
    Async::AsyncHost::Register(this);
}

HeadlessEngine::~HeadlessEngine() {
    DestroyEverything();
    _startEntries.clear();
    _tickEntries.clear();
    _phaseHooks.clear();
    _inputRoutes.clear();
    _sceneOperations.clear();
    for (auto it = _extensionOrder.rbegin(); it != _extensionOrder.rend(); ++it) {
        _extensions.erase(*it);
    }
    StaticSlots::ResetAll();
    _async->Shutdown();
    Async::AsyncHost::Register(nullptr);
    current = nullptr;
}

HeadlessEngine& HeadlessEngine::Current() {
    if (current == nullptr) {
        throw InvalidOperationError("No headless engine exists");
    }
    return *current;
}

bool HeadlessEngine::Exists() {
    return current != nullptr;
}

void HeadlessEngine::Step() {
    ++_frame;
    _nowUs += _options.stepUs;
    RunScenePhase();
    RunStartPhase();
    RunInputPhase();
    RunHooks(FramePhase::Physics);
    _async->RunUpdatePhase(_frame, _nowUs);
    RunTicks();
    RunUpdates();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Late);
    RunDestructionPhase();
}

// ---- Phases

void HeadlessEngine::RunScenePhase() {
    // A request made while this phase runs waits for the next frame.
    auto operations = std::exchange(_sceneOperations, {});
    for (auto& operation : operations) {
        Guard("scene operation", "SceneLoading", "SceneLoading", operation);
    }
}

void HeadlessEngine::RunStartPhase() {
    std::vector<std::shared_ptr<StartEntry>> due;
    std::vector<std::shared_ptr<StartEntry>> later;
    for (auto& entry : _startEntries) {
        (entry->frame < _frame ? due : later).push_back(std::move(entry));
    }
    _startEntries = std::move(later);
    for (const auto& entry : due) {
        const auto owner = entry->owner.lock();
        if (!owner || !owner->IsAlive()) {
            continue;
        }
        Guard(entry->callback, *owner, entry->run);
    }

    auto pending = std::exchange(_pendingStart, {});
    std::vector<std::weak_ptr<Component>> waiting;
    for (auto& weak : pending) {
        const auto component = weak.lock();
        if (!component || component->_destroyed || component->_started) {
            continue;
        }
        if (component->_wakeFrame >= _frame || !component->IsActiveAndEnabled()) {
            waiting.push_back(std::move(weak));
            continue;
        }
        component->_started = true;
        Guard("OnStart", *component, [&] { component->OnStart(); });
    }
    // Components woken by these starts come after the ones still waiting from before.
    waiting.insert(waiting.end(), _pendingStart.begin(), _pendingStart.end());
    _pendingStart = std::move(waiting);
}

void HeadlessEngine::RunInputPhase() {
    std::vector<ScriptedInput> due;
    std::vector<ScriptedInput> later;
    for (auto& input : _scriptedInput) {
        (input.atUs <= _nowUs ? due : later).push_back(std::move(input));
    }
    _scriptedInput = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const ScriptedInput& a, const ScriptedInput& b) {
        return a.atUs != b.atUs ? a.atUs < b.atUs : a.sequence < b.sequence;
    });
    for (const auto& input : due) {
        if (input.kind == "pause") {
            Record("input", "Application", "Pause", {{"paused", input.paused ? "True" : "False"}});
            std::vector<SceneObject*> objects;
            PreOrder(objects);
            std::vector<std::shared_ptr<Component>> receivers;
            for (auto* object : objects) {
                for (const auto& component : object->_components) {
                    if (component->_started) {
                        receivers.push_back(component);
                    }
                }
            }
            for (const auto& component : receivers) {
                if (component->_destroyed || !component->IsAlive()) {
                    continue;
                }
                Guard("OnApplicationPause", *component, [&] { component->OnApplicationPause(input.paused); });
            }
            continue;
        }
        const auto route = _inputRoutes.find(input.kind);
        if (route == _inputRoutes.end()) {
            Record("input", input.path, "Ignored", {{"kind", input.kind}});
            continue;
        }
        Guard("input " + input.kind, input.path, "Input", [&] { route->second(input.path); });
    }
}

void HeadlessEngine::RunHooks(FramePhase phase) {
    if (_phaseHooks.empty()) {
        return;
    }
    const auto hooks = _phaseHooks;
    for (const auto& hook : hooks) {
        if (hook->phase == phase && !hook->removed) {
            hook->run();
        }
    }
}

void HeadlessEngine::RunTicks() {
    if (_tickEntries.empty()) {
        return;
    }
    const auto ticks = _tickEntries;
    for (const auto& tick : ticks) {
        if (tick->removed || tick->frame >= _frame) {
            continue;
        }
        const auto owner = tick->owner.lock();
        if (!owner || !owner->IsAlive()) {
            tick->removed = true;
            continue;
        }
        Guard(tick->callback, *owner, tick->run);
    }
    std::erase_if(_tickEntries, [](const auto& tick) { return tick->removed; });
}

void HeadlessEngine::RunUpdates() {
    std::vector<SceneObject*> objects;
    PreOrder(objects);
    std::vector<std::shared_ptr<Component>> components;
    for (auto* object : objects) {
        for (const auto& component : object->_components) {
            if (component->_started && component->_enabled) {
                components.push_back(component);
            }
        }
    }
    // Each component's turn tests its state at that moment: an earlier update may have disabled it.
    for (const auto& component : components) {
        if (component->IsActiveAndEnabled()) {
            Guard("OnUpdate", *component, [&] { component->OnUpdate(); });
        }
    }
}

void HeadlessEngine::RunDestructionPhase() {
    while (!_pendingDestroy.empty()) {
        auto objects = std::exchange(_pendingDestroy, {});
        for (const auto& object : objects) {
            if (!object->_destroyed) {
                DestroyNow(*object);
            }
        }
    }
}

// ---- Objects

void HeadlessEngine::PreOrder(std::vector<SceneObject*>& out) const {
    const auto walk = [&out](const auto& self, SceneObject& object) -> void {
        out.push_back(&object);
        for (const auto& child : object._children) {
            self(self, *child);
        }
    };
    for (const auto& scene : _scenes) {
        if (!scene->_loaded) {
            continue;
        }
        for (const auto& root : scene->_roots) {
            walk(walk, *root);
        }
    }
    for (const auto& root : _keptRoots) {
        walk(walk, *root);
    }
}

void HeadlessEngine::ActivateBatch(const std::vector<SceneObject*>& roots) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (auto* root : roots) {
        CollectPreOrder(root->SharedFromThis(), objects);
    }
    std::vector<std::pair<SceneObject*, std::shared_ptr<Component>>> scopes;
    std::vector<std::pair<SceneObject*, std::shared_ptr<Component>>> others;
    for (const auto& object : objects) {
        for (const auto& component : object->_components) {
            if (!component->_woken) {
                (component->IsContainerScope() ? scopes : others).emplace_back(object.get(), component);
            }
        }
    }
    const auto wakeAll = [this](const auto& list) {
        for (const auto& [object, component] : list) {
            // An earlier callback of the batch may have deactivated or destroyed the object: it wakes on its next
            // activation, or never.
            if (component->_woken || component->_destroyed || !object->_alive || object->_destroyed ||
                !object->ActiveInHierarchyUnchecked()) {
                continue;
            }
            Wake(*component);
        }
    };
    wakeAll(scopes);
    wakeAll(others);
}

void HeadlessEngine::Wake(Component& component) {
    component._woken = true;
    component._wakeFrame = _frame;
    _pendingStart.push_back(std::dynamic_pointer_cast<Component>(component.shared_from_this()));
    Guard("OnWake", component, [&] { component.OnWake(); });
}

void HeadlessEngine::OnComponentAttached(SceneObject& object, const std::shared_ptr<Component>& component) {
    if (object._alive && object.ActiveInHierarchyUnchecked()) {
        Wake(*component);
    }
}

void HeadlessEngine::Destroy(SceneObject& object) {
    object.ThrowIfDestroyed();
    if (!object._alive) {
        return;
    }
    Record("object", object.Path(), "Destroy");
    const auto mark = [](const auto& self, SceneObject& o) -> void {
        o._alive = false;
        for (const auto& child : o._children) {
            self(self, *child);
        }
    };
    mark(mark, object);
    _pendingDestroy.push_back(object.SharedFromThis());
}

void HeadlessEngine::RunDestroyCallbacks(SceneObject& object) {
    object._alive = false;
    const auto children = object._children;
    for (const auto& child : children) {
        if (!child->_destroyed) {
            RunDestroyCallbacks(*child);
        }
    }
    const auto components = object._components;
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const auto& component = *it;
        if (component->_destroyed) {
            continue;
        }
        Guard("OnDestroy", *component, [&] { component->OnDestroy(); });
        component->_destroyed = true;
    }
    object._destroyed = true;
}

void HeadlessEngine::DestroyNow(SceneObject& object) {
    const auto keep = object.SharedFromThis();
    RunDestroyCallbacks(object);
    Detach(object);
    // Nothing can use a destroyed subtree, so its links go now; whoever still holds a part keeps only that part.
    const auto release = [](const auto& self, SceneObject& o) -> void {
        const auto children = std::exchange(o._children, {});
        for (const auto& child : children) {
            child->_parent.reset();
            self(self, *child);
        }
        o._components.clear();
    };
    release(release, object);
}

void HeadlessEngine::Detach(SceneObject& object) {
    if (const auto parent = object._parent.lock()) {
        EraseOne(parent->_children, &object);
        object._parent.reset();
    } else if (object._kept) {
        EraseOne(_keptRoots, &object);
        object._kept = false;
    } else if (const auto scene = object._scene.lock()) {
        EraseOne(scene->_roots, &object);
        object._scene.reset();
    }
}

void HeadlessEngine::DestroyEverything() {
    // An OnDestroy() that makes objects while everything goes is answered by a further pass.
    for (int pass = 0; pass < 8 && (!_scenes.empty() || !_keptRoots.empty()); ++pass) {
        while (!_scenes.empty()) {
            UnloadScene(_scenes.front());
        }
        while (!_keptRoots.empty()) {
            DestroyNow(*_keptRoots.front());
        }
    }
    _pendingDestroy.clear();
    _pendingStart.clear();
}

// ---- Scenes

std::shared_ptr<Scene> HeadlessEngine::CreateScene(std::string name) {
    return BuildScene(std::move(name), nullptr);
}

std::shared_ptr<Scene> HeadlessEngine::BuildScene(std::string name, const std::function<void(Scene&)>& build) {
    auto scene = Scene::Make(std::move(name));
    _scenes.push_back(scene);
    if (build) {
        try {
            build(*scene);
        } catch (...) {
            UnloadScene(scene);
            throw;
        }
    }
    scene->_loaded = true;
    if (!_activeScene.lock()) {
        _activeScene = scene;
    }
    std::vector<SceneObject*> roots;
    for (const auto& root : scene->_roots) {
        roots.push_back(root.get());
    }
    ActivateBatch(roots);
    return scene;
}

void HeadlessEngine::UnloadScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || scene->_unloaded) {
        return;
    }
    scene->_unloaded = true;
    while (!scene->_roots.empty()) {
        DestroyNow(*scene->_roots.front());
    }
    scene->_loaded = false;
    EraseOne(_scenes, scene.get());
    if (_activeScene.lock() == scene) {
        _activeScene.reset();
        for (const auto& other : _scenes) {
            if (other->_loaded) {
                _activeScene = other;
                break;
            }
        }
    }
}

std::shared_ptr<Scene> HeadlessEngine::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->_loaded && scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

std::shared_ptr<Scene> HeadlessEngine::ActiveScene() const {
    return _activeScene.lock();
}

void HeadlessEngine::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || !scene->_loaded) {
        throw InvalidOperationError("Only a loaded scene can be the active scene");
    }
    _activeScene = scene;
    Record("scene", scene->Name(), "SetActive");
}

std::shared_ptr<SceneObject> HeadlessEngine::BuildObject(const std::shared_ptr<SceneObject>& parent, std::string name,
                                                         const std::function<void(SceneObject&)>& build) {
    std::shared_ptr<SceneObject> root;
    if (parent) {
        root = parent->CreateChild(std::move(name));
    } else {
        const auto scene = ActiveScene();
        if (!scene) {
            throw InvalidOperationError("No active scene to build " + name + " in");
        }
        root = scene->CreateChild(std::move(name));
    }
    root->_constructing = true;
    if (build) {
        try {
            build(*root);
        } catch (...) {
            root->_constructing = false;
            DestroyNow(*root);
            throw;
        }
    }
    root->_constructing = false;
    if (root->_alive && root->ActiveInHierarchyUnchecked()) {
        ActivateBatch({root.get()});
    }
    return root;
}

void HeadlessEngine::QueueSceneOperation(std::function<void()> operation) {
    _sceneOperations.push_back(std::move(operation));
}

// ---- Hooks

void HeadlessEngine::AddStartEntry(const std::shared_ptr<Component>& owner, std::string callback,
                                   std::function<void()> entry) {
    _startEntries.push_back(
        std::make_shared<StartEntry>(StartEntry{owner, std::move(callback), std::move(entry), _frame}));
}

EntryId HeadlessEngine::AddTickEntry(const std::shared_ptr<Component>& owner, std::string callback,
                                     std::function<void()> tick) {
    const auto id = ++_lastEntryId;
    _tickEntries.push_back(
        std::make_shared<TickEntry>(TickEntry{id, owner, std::move(callback), std::move(tick), _frame, false}));
    return id;
}

void HeadlessEngine::RemoveTickEntry(EntryId id) {
    for (const auto& tick : _tickEntries) {
        if (tick->id == id) {
            tick->removed = true;
        }
    }
}

EntryId HeadlessEngine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const auto id = ++_lastEntryId;
    _phaseHooks.push_back(std::make_shared<PhaseHook>(PhaseHook{id, phase, std::move(hook), false}));
    return id;
}

void HeadlessEngine::RemovePhaseHook(EntryId id) {
    for (const auto& hook : _phaseHooks) {
        if (hook->id == id) {
            hook->removed = true;
        }
    }
    std::erase_if(_phaseHooks, [id](const auto& hook) { return hook->id == id; });
}

void HeadlessEngine::SetInputRoute(std::string kind, std::function<void(const std::string& path)> route) {
    _inputRoutes[std::move(kind)] = std::move(route);
}

void HeadlessEngine::ScheduleInput(std::int64_t atUs, std::string kind, std::string path) {
    _scriptedInput.push_back(ScriptedInput{atUs, ++_scriptedInputSeq, std::move(kind), std::move(path), false});
}

void HeadlessEngine::SchedulePause(std::int64_t atUs, bool paused) {
    _scriptedInput.push_back(ScriptedInput{atUs, ++_scriptedInputSeq, "pause", std::string(), paused});
}

// ---- Guard

void HeadlessEngine::ReportException(std::string_view callback, const Component& component, std::exception_ptr error) {
    const auto object = component._object.lock();
    ReportException(callback, object ? object->Path() : std::string(),
                    Text::TypeName(std::type_index(typeid(component))), std::move(error));
}

void HeadlessEngine::ReportException(std::string_view callback, std::string_view subject, std::string_view type,
                                     std::exception_ptr error) {
    std::string errorType = "unknown exception";
    std::string what;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        errorType = Text::TypeName(std::type_index(typeid(exception)));
        what = exception.what();
    } catch (...) {
    }
    WriteLog(LogLevel::Error,
             fmt::format("Exception in {} of {} ({}): {}: {}", callback, subject, type, errorType, what));
}

// ---- Log

void HeadlessEngine::Record(std::string channel, std::string subject, std::string verb, LogFields fields) {
    _events.Append(
        LogRecord{_frame, _nowUs, std::move(channel), std::move(subject), std::move(verb), std::move(fields)});
}

void HeadlessEngine::WriteLog(LogLevel level, std::string_view text) {
    const std::string line(text);
    Record("log", "Log", std::string(LogLevelName(level)), {{"text", line}});
    if (level == LogLevel::Error) {
        ++_errorLines;
    }
    if (line.rfind(FatalPrefix, 0) == 0) {
        ++_fatalLines;
    }
    // A handler that fails while handling a line written by a failing handler would recurse without end; that
    // second failure is recorded but raised to nobody.
    if (_logRaiseDepth > 1) {
        return;
    }
    ++_logRaiseDepth;
    try {
        _messageLogged.Raise(line, std::string(), level);
    } catch (const std::exception& error) {
        const auto message =
            "Exception in log message handler of Log (Log): " + Text::TypeName(std::type_index(typeid(error))) + ": " +
            error.what();
        WriteLog(LogLevel::Error, message);
    }
    --_logRaiseDepth;
}

std::int64_t HeadlessEngine::TimeOfDay() const {
    if (!_options.localWallClock) {
        return 12LL * 3600 * 1000000;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000000LL + micros;
}

// ---- Time, display, random

float HeadlessEngine::DeltaTime() const {
    return static_cast<float>(static_cast<double>(_options.stepUs) / 1e6);
}

float HeadlessEngine::GameTime() const {
    return static_cast<float>(static_cast<double>(_nowUs) / 1e6);
}

void HeadlessEngine::SetTargetFrameRate(int rate) {
    _targetFrameRate = rate;
    Record("scene", "Application", "SetTargetFrameRate", {{"rate", std::to_string(rate)}});
}

float HeadlessEngine::RandomValue() {
    if (!_queuedRandom.empty()) {
        const float value = _queuedRandom.front();
        _queuedRandom.pop_front();
        return value;
    }
    // 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(_random() >> 40) * 0x1p-24f;
}

std::int32_t HeadlessEngine::RandomInt(std::int32_t n) {
    if (n <= 0) {
        throw OutOfRangeError("Random::Int needs a bound greater than zero, got " + std::to_string(n));
    }
    return static_cast<std::int32_t>(_random() % static_cast<std::uint64_t>(n));
}

std::uint64_t HeadlessEngine::NewSeed() {
    return _random();
}

RandomKey HeadlessEngine::NewKey() {
    const auto high = _random();
    const auto low = _random();
    return RandomKey{high, low};
}

void HeadlessEngine::QueueRandom(const std::vector<float>& values) {
    for (const float value : values) {
        if (!(value >= 0.0f && value < 1.0f)) {
            throw OutOfRangeError("A queued random value must lie in [0, 1), got " + Text::FormatFloat(value));
        }
    }
    _queuedRandom.insert(_queuedRandom.end(), values.begin(), values.end());
}

// ---- Facades

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Info";
}

void Log::Info(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    HeadlessEngine::Current().WriteLog(LogLevel::Error, text);
}

EventView<const std::string&, const std::string&, LogLevel> Log::MessageLogged() {
    return HeadlessEngine::Current().MessageLogged();
}

std::int64_t WallClock::TimeOfDay() {
    return HeadlessEngine::Current().TimeOfDay();
}

}  // namespace Kavu::Platform::Engine
