/*
 * Runs the engine one fixed step at a time and carries objects, components and scenes from
 * creation to destruction. Step() advances the clock and then runs the phases in a fixed order;
 * work asked for during a frame is mostly queued with its frame number and picked up by a later
 * phase or frame. Components wake in batches, start in a later frame than their wake, and are
 * updated from then on through the component index. Destroy() only marks and queues, while the
 * destruction phase runs the callbacks and cuts the links. The lists that callbacks may change are
 * swapped out, copied or marked for later removal, so that a running pass stays valid.
 */
#include "platform/engine/HeadlessEngine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StaticSlot.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Engine {
namespace {

// The one engine that may exist at a time; the constructor sets it and the destructor clears it
// last.
HeadlessEngine* current = nullptr;

// Compares by address and removes the first match; an absent item is no error. The erased pointer
// may be the last owner, so a caller that goes on using the item must hold its own reference.
template <class T>
void EraseOne(std::vector<std::shared_ptr<T>>& items, const T* item) {
    const auto it = std::find_if(items.begin(), items.end(), [item](const auto& p) { return p.get() == item; });
    if (it != items.end()) {
        items.erase(it);
    }
}

// A parent comes before its children, and siblings keep their order. The shared pointers keep the
// collected objects in existence while callbacks change the tree.
void CollectPreOrder(const std::shared_ptr<SceneObject>& object, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(object);
    for (const auto& child : object->Children()) {
        CollectPreOrder(child, out);
    }
}

// Clears a flag however the scope is left.
class FlagScope {
public:
    // Leaving sets the flag to false, not to its former value, so two scopes on one flag must not
    // nest. Step() checks the flag before it makes one.
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagScope() { _flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

// A callback that runs once, in the first start phase after the frame it was added in. The owner
// is held weakly, so a waiting entry does not prolong its life.
struct HeadlessEngine::StartEntry {
    std::weak_ptr<Component> owner;
    std::string callback;
    std::function<void()> run;
    std::int64_t frame = 0;
};

// A callback that runs in each frame after the one it was added in, until it is removed or its
// owner is gone. The id is also the sort key that RemoveTickEntry() searches by.
struct HeadlessEngine::TickEntry {
    EntryId id = 0;
    std::weak_ptr<Component> owner;
    std::string callback;
    std::function<void()> run;
    std::int64_t frame = 0;
    bool removed = false;
};

// A callback tied to a phase and not to a component: it has no owner to end it, so it runs until
// RemovePhaseHook() is called with its id.
struct HeadlessEngine::PhaseHook {
    EntryId id = 0;
    FramePhase phase = FramePhase::Physics;
    std::function<void()> run;
    bool removed = false;
};

HeadlessEngine::HeadlessEngine(EngineOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _wallClock(_options.localWallClock),
      _async(std::make_unique<Async::AsyncQueue>()) {
    // Checked before anything global is touched, so a refused second engine leaves the first one
    // registered.
    if (current != nullptr) {
        throw InvalidOperationError("A headless engine exists already");
    }
    // Set before the layers are installed, so that Current() already works during the
    // installation.
    current = this;
    Async::AsyncHost::Register(this);
    try {
        InstallPlatformLayers(_layers);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the registrations
        // made above are undone here; otherwise no further engine could be made.
        _layers.Clear();
        Async::AsyncHost::Register(nullptr);
        current = nullptr;
        throw;
    }
}

// The objects go first, while the layers, the async queue and Current() still work, because their
// OnDestroy() callbacks may use them. The stored callbacks follow, then the layers, and the index
// settles again to release what it still holds. The static slots are reset before the queue shuts
// down, and `current` is cleared at the very end.
HeadlessEngine::~HeadlessEngine() {
    DestroyEverything();
    _startEntries.clear();
    _tickEntries.clear();
    _phaseHooks.clear();
    _sceneOperations.clear();
    _layers.Clear();
    _index.Settle();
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

// The frame number and time advance before the first phase, so everything in a frame sees the same
// values. Starts come before updates, so a component started in this frame can get its first
// update in it too. Destruction comes last, so an object destroyed during a phase keeps its links
// until the frame's other work is done.
void HeadlessEngine::Step() {
    if (_inFrame) {
        throw InvalidOperationError("Step() was called from inside a frame");
    }
    // A scope object, because a phase hook runs without Guard: the flag is cleared even if an
    // exception leaves the frame, and a later Step() is not refused.
    const FlagScope inFrame(_inFrame);
    ++_frame;
    _nowUs += _options.stepUs;
    RunScenePhase();
    RunStartPhase();
    _scriptedInput.RunPhase(_nowUs);
    RunLayers(FramePhase::Physics);
    _async->RunUpdatePhase(_frame, _nowUs);
    RunTicks();
    RunUpdates();
    RunLayers(FramePhase::Tweens);
    RunLayers(FramePhase::Animation);
    RunLayers(FramePhase::Late);
    RunDestructionPhase();
}

// ---- Phases

void HeadlessEngine::RunScenePhase() {
    // A request made while this phase runs waits for the next frame.
    _runningSceneOperations.swap(_sceneOperations);
    for (auto& operation : _runningSceneOperations) {
        Guard("scene operation", "SceneLoading", "SceneLoading", operation);
    }
    _runningSceneOperations.clear();
}

// Each waiting component is either dropped (gone, destroyed or already started), kept for later or
// started. _starting holds the list being read, _notYetStarted those that stay, and _pendingStart
// meanwhile collects the components woken by the callbacks.
void HeadlessEngine::RunStartPhase() {
    RunStartEntries();
    // A component left waiting can only start once a frame has passed since its wake, or once an object was
    // activated or a component enabled: without either the waiting list is not read again, however long it is
    // (inactive items, pooled objects).
    if (_pendingStart.empty() || !_startMayBeDue) {
        return;
    }
    // Cleared before the pass and not after it, so that a wake caused by an OnStart() can set it
    // again for the next frame.
    _startMayBeDue = false;
    _starting.swap(_pendingStart);
    for (auto& weak : _starting) {
        const auto component = weak.lock();
        if (!component || component->_destroyed || component->_started) {
            continue;
        }
        // A component woken in frame 5 has _wakeFrame 5 and is passed over in frame 5; it can
        // start in frame 6. The flag is raised because the passing of a frame is enough to make it
        // due, which is not so for the inactive ones below.
        if (component->_wakeFrame >= _frame) {
            _startMayBeDue = true;
            _notYetStarted.push_back(std::move(weak));
            continue;
        }
        if (!component->IsActiveAndEnabled()) {
            _notYetStarted.push_back(std::move(weak));
            continue;
        }
        // Marked and listed for updates before the callback runs, so OnStart() is called at most
        // once whatever happens inside it.
        component->_started = true;
        _index.Started(component);
        Guard("OnStart", *component, [&] { component->OnStart(); });
    }
    // Components woken by these starts come after the ones still waiting from before.
    _notYetStarted.insert(_notYetStarted.end(), std::make_move_iterator(_pendingStart.begin()),
                          std::make_move_iterator(_pendingStart.end()));
    // The merged list becomes the waiting list. What lands in _notYetStarted are the moved-from
    // leftovers, which the next line discards; the cleared vectors keep their capacity for later
    // frames.
    _pendingStart.swap(_notYetStarted);
    _notYetStarted.clear();
    _starting.clear();
}

// Splits off the due entries before running any, as a callback may add new ones to _startEntries.
// Those carry the current frame and wait for the next.
void HeadlessEngine::RunStartEntries() {
    if (_startEntries.empty()) {
        return;
    }
    std::size_t later = 0;
    for (auto& entry : _startEntries) {
        if (entry->frame < _frame) {
            _dueStartEntries.push_back(std::move(entry));
        } else {
            // Packs the waiting entries at the front in their old order. With entries from frames
            // 4, 5, 4 in frame 5, the first and third move to the due list, the second goes to
            // index 0, and `later` ends at 1, where the erase begins.
            std::swap(_startEntries[later++], entry);
        }
    }
    _startEntries.erase(_startEntries.begin() + static_cast<std::ptrdiff_t>(later), _startEntries.end());
    for (const auto& entry : _dueStartEntries) {
        const auto owner = entry->owner.lock();
        // An entry whose owner is gone is discarded with the others below, not tried again.
        if (!owner || !owner->IsAlive()) {
            continue;
        }
        Guard(entry->callback, *owner, entry->run);
    }
    _dueStartEntries.clear();
}

void HeadlessEngine::RunLayers(FramePhase phase) {
    _layers.Run(phase);
    if (_phaseHooks.empty()) {
        return;
    }
    // In place: a hook added now joins from the next pass, one removed now is skipped and dropped after the pass.
    ++_hookPasses;
    // Erasing is left to the end of the outermost pass because it would shift the indexes a
    // running pass counts with. As a destructor it also runs when a hook throws, so the pass count
    // cannot stay raised.
    struct PassEnd {
        HeadlessEngine& engine;
        ~PassEnd() {
            if (--engine._hookPasses == 0 && engine._hookRemoved) {
                std::erase_if(engine._phaseHooks, [](const auto& hook) { return hook->removed; });
                engine._hookRemoved = false;
            }
        }
    } passEnd{*this};
    const std::size_t count = _phaseHooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer stays good when the hook adds another and the vector grows, since the
        // entries live apart on the heap. A removed entry is not erased before the pass ends.
        PhaseHook* hook = _phaseHooks[i].get();
        if (hook->phase == phase && !hook->removed) {
            hook->run();
        }
    }
}

// Entries added in frame 7 carry 7 and first run in frame 8. The count is read once, and removals
// only set a mark, so the indexes hold throughout the pass.
void HeadlessEngine::RunTicks() {
    // In place: a tick added now is not due before the next frame, one removed now is dropped after the pass.
    const std::size_t count = _tickEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        TickEntry* tick = _tickEntries[i].get();
        if (tick->removed || tick->frame >= _frame) {
            continue;
        }
        const auto owner = tick->owner.lock();
        if (!owner || !owner->IsAlive()) {
            // The owner will not come back, so its entry is marked here and swept below, even if
            // RemoveTickEntry() is never called for it.
            tick->removed = true;
            _tickRemoved = true;
            continue;
        }
        Guard(tick->callback, *owner, tick->run);
    }
    if (_tickRemoved) {
        std::erase_if(_tickEntries, [](const auto& tick) { return tick->removed; });
        _tickRemoved = false;
    }
}

void HeadlessEngine::RunUpdates() {
    auto& updating = _index.Updating();
    updating.ForEach<Component>([this, &updating](Component& component) {
        // Each component's turn tests its state at that moment: an earlier update may have disabled it.
        if (component._started && component._updates && component.IsActiveAndEnabled()) {
            Guard("OnUpdate", component, [&] { component.OnUpdate(); });
            if (!component._updates) {
                updating.NoteStoppedUpdating();
            }
        }
    });
}

// Repeats until nothing is queued, so objects that an OnDestroy() destroys go in the same frame.
// Swapping lets those calls append to _pendingDestroy while _destroying is walked.
void HeadlessEngine::RunDestructionPhase() {
    while (!_pendingDestroy.empty()) {
        _destroying.swap(_pendingDestroy);
        for (const auto& object : _destroying) {
            // An object may be queued itself and also lie under a queued parent: if the parent
            // went first, the object is destroyed already and its callbacks must not run twice.
            if (!object->_destroyed) {
                DestroyNow(*object);
            }
        }
        _destroying.clear();
    }
    _index.Settle();
}

// ---- Objects

void HeadlessEngine::ActivateBatch(const std::vector<SceneObject*>& roots) {
    // The whole batch is collected before any callback runs, so objects made by an OnWake() are
    // not part of it.
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (auto* root : roots) {
        CollectPreOrder(root->SharedFromThis(), objects);
    }
    // Two lists, so that the container scopes of the entire batch wake before any other component,
    // even one on an object earlier in pre-order. Within each list pre-order holds.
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

// The mark is set before the callback, so an activation from inside OnWake() cannot wake the
// component again. Queuing comes first too: a component woken by this OnWake() stands behind this
// one in the start list.
void HeadlessEngine::Wake(Component& component) {
    component._woken = true;
    component._wakeFrame = _frame;
    _pendingStart.push_back(std::dynamic_pointer_cast<Component>(component.shared_from_this()));
    _startMayBeDue = true;
    Guard("OnWake", component, [&] { component.OnWake(); });
}

// The index takes in every attached component, but one on an inactive object stays unwoken until a
// batch activates it.
void HeadlessEngine::OnComponentAttached(SceneObject& object, const std::shared_ptr<Component>& component) {
    _index.Add(component);
    if (object._alive && object.ActiveInHierarchyUnchecked()) {
        Wake(*component);
    }
}

// The subtree stops being alive at once, while its callbacks and unlinking wait for the
// destruction phase. A second call before then returns early, so the object is logged and queued
// once; a call after it throws.
void HeadlessEngine::Destroy(SceneObject& object) {
    object.ThrowIfDestroyed();
    if (!object._alive) {
        return;
    }
    Record("object", object.Path(), "Destroy");
    const auto mark = [](const auto& self, SceneObject& o) -> void {
        o.MarkNotAlive();
        for (const auto& child : o._children) {
            self(self, *child);
        }
    };
    mark(mark, object);
    _pendingDestroy.push_back(object.SharedFromThis());
}

// Children go before their parent, and components in reverse order of attachment: A, B, C are
// destroyed as C, B, A. Both lists are copied because a callback may change them. A component is
// marked destroyed only after its OnDestroy() returns, and the object after all of them.
void HeadlessEngine::RunDestroyCallbacks(SceneObject& object) {
    object.MarkNotAlive();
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
    // Detach() may erase the last owning pointer from a parent's, scene's or kept list; this one
    // keeps the object valid until Release() is done. The callbacks run first, while the object
    // still has its place in the tree.
    const auto keep = object.SharedFromThis();
    RunDestroyCallbacks(object);
    Detach(object);
    Release(object);
}

void HeadlessEngine::Release(SceneObject& object) {
    // Nothing can use a destroyed subtree, so its links go now; whoever still holds a part keeps only that part.
    _index.Unlink(object);
    for (const auto& component : object._components) {
        // The index still shares ownership of the component until it settles, so clearing
        // _components below need not free it yet.
        _index.Remove(*component);
    }
    object._activityKnown = false;
    const auto children = std::exchange(object._children, {});
    for (const auto& child : children) {
        child->UnlinkParent();
        Release(*child);
    }
    object._components.clear();
}

// The caller must have put the object at the end of its sibling list already. A parent takes
// precedence, then the kept section, then the scene; an object with none of these gets no place.
// Detach() tests in the same order, so the two agree on which list holds an object.
void HeadlessEngine::Placed(SceneObject& object) {
    object.ForgetActivity();
    if (const auto parent = object._parent.lock()) {
        _index.Place(object, parent->_children, parent->_order);
    } else if (object._kept) {
        _index.Place(object, _keptRoots, _index.KeptSection());
    } else if (const auto scene = object._scene.lock()) {
        _index.Place(object, scene->_roots, scene->_order);
    }
}

void HeadlessEngine::Detach(SceneObject& object) {
    object.ForgetActivity();
    if (const auto parent = object._parent.lock()) {
        EraseOne(parent->_children, &object);
        object.UnlinkParent();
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
        // DestroyNow() detaches the root from this list, so the front is a different object on
        // each turn.
        while (!_keptRoots.empty()) {
            DestroyNow(*_keptRoots.front());
        }
    }
    _pendingDestroy.clear();
    // Dropped unstarted: components still waiting here never get an OnStart().
    _pendingStart.clear();
    _index.Settle();
}

// ---- Scenes

std::shared_ptr<Scene> HeadlessEngine::CreateScene(std::string name) {
    return BuildScene(std::move(name), nullptr);
}

// The scene is listed and has its place in the order before `build` runs, so objects made in it
// can be placed after its node. It counts as loaded only once `build` has returned; until then
// FindScene() passes over it and SetActiveScene() refuses it. If `build` throws, the scene is
// unloaded and the exception goes on to the caller.
std::shared_ptr<Scene> HeadlessEngine::BuildScene(std::string name, const std::function<void(Scene&)>& build) {
    auto scene = Scene::Make(std::move(name));
    _scenes.push_back(scene);
    _index.PlaceScene(scene->_order);
    if (build) {
        try {
            build(*scene);
        } catch (...) {
            UnloadScene(scene);
            throw;
        }
    }
    scene->_loaded = true;
    for (const auto& root : scene->_roots) {
        // What was remembered about activity dates from before the scene was loaded, so it is
        // dropped before the batch asks for it.
        root->ForgetActivity();
    }
    // Chosen before the batch wakes, so that an OnWake() in the first scene already finds an
    // active scene.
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
    // Set before the callbacks, so that an OnDestroy() that unloads the same scene returns at
    // once.
    scene->_unloaded = true;
    while (!scene->_roots.empty()) {
        DestroyNow(*scene->_roots.front());
    }
    scene->_loaded = false;
    _index.UnlinkScene(scene->_order);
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
    _index.Settle();
}

// Of several loaded scenes with one name, the one created first is found.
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

// Without a parent the object becomes a root of the active scene, and it is an error if there is
// none. Components not yet woken when `build` returns wake together in one batch, so they find the
// subtree complete and container scopes come first.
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
    root->ForgetActivity();
    if (build) {
        try {
            build(*root);
        } catch (...) {
            root->_constructing = false;
            // Destroyed at once and not queued, so the half-built object is gone before the caller
            // sees the exception.
            DestroyNow(*root);
            _index.Settle();
            throw;
        }
    }
    root->_constructing = false;
    root->ForgetActivity();
    // `build` may have destroyed or deactivated the object; it is then returned without being
    // woken.
    if (root->_alive && root->ActiveInHierarchyUnchecked()) {
        ActivateBatch({root.get()});
    }
    return root;
}

void HeadlessEngine::QueueSceneOperation(std::function<void()> operation) {
    // Operations run in the order they were queued, in the next scene phase that begins.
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

// Only marks the entry; the next RunTicks() erases it, and with it whatever its callback holds. An
// unknown id is ignored.
void HeadlessEngine::RemoveTickEntry(EntryId id) {
    // Entries are appended with rising ids and erased in place, so the list stays sorted by id: a scene's
    // teardown, every scope removing its entries, is then not a scan of every entry for each of them.
    const auto found = std::lower_bound(_tickEntries.begin(), _tickEntries.end(), id,
                                        [](const auto& tick, EntryId wanted) { return tick->id < wanted; });
    if (found != _tickEntries.end() && (*found)->id == id) {
        (*found)->removed = true;
        _tickRemoved = true;
    }
}

EntryId HeadlessEngine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const auto id = ++_lastEntryId;
    _phaseHooks.push_back(std::make_shared<PhaseHook>(PhaseHook{id, phase, std::move(hook), false}));
    return id;
}

// During a pass the hook is only marked, and the end of the outermost pass erases it; outside a
// pass it is erased here at once.
void HeadlessEngine::RemovePhaseHook(EntryId id) {
    for (const auto& hook : _phaseHooks) {
        if (hook->id == id) {
            hook->removed = true;
            _hookRemoved = true;
        }
    }
    if (_hookPasses == 0 && _hookRemoved) {
        std::erase_if(_phaseHooks, [](const auto& hook) { return hook->removed; });
        _hookRemoved = false;
    }
}

// ---- Guard

void HeadlessEngine::ReportException(std::string_view callback, const Component& component, std::exception_ptr error) {
    // The object may be gone already; the report then has an empty path instead of failing.
    const auto object = component._object.lock();
    ReportException(callback, object ? object->Path() : std::string(),
                    Text::TypeName(std::type_index(typeid(component))), std::move(error));
}

void HeadlessEngine::ReportException(std::string_view callback, std::string_view subject, std::string_view type,
                                     std::exception_ptr error) {
    std::string errorType = "unknown exception";
    std::string what;
    // Rethrowing is the way to look inside an exception_ptr. The reference keeps the dynamic type,
    // so typeid names the class actually thrown. Anything not derived from std::exception is
    // reported as unknown, with an empty message.
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        errorType = Text::TypeName(std::type_index(typeid(exception)));
        what = exception.what();
    } catch (...) {
    }
    _logSink.Write(LogLevel::Error,
                   fmt::format("Exception in {} of {} ({}): {}: {}", callback, subject, type, errorType, what));
}

// ---- Log

void HeadlessEngine::Record(std::string channel, std::string subject, std::string verb, LogFields fields) {
    // Time moves only in Step(), so records of one frame share frame and time, and their position
    // in the log gives their order.
    _events.Append(
        LogRecord{_frame, _nowUs, std::move(channel), std::move(subject), std::move(verb), std::move(fields)});
}

// ---- Time and display

float HeadlessEngine::DeltaTime() const {
    // The fixed step and not measured time: a stepUs of 20000 gives 0.02 in each frame.
    return static_cast<float>(static_cast<double>(_options.stepUs) / 1e6);
}

// Converted afresh from the microsecond count, so rounding does not add up over the frames.
float HeadlessEngine::GameTime() const {
    return static_cast<float>(static_cast<double>(_nowUs) / 1e6);
}

// Stored and logged only; Step() and DeltaTime() keep to the fixed step whatever the rate.
void HeadlessEngine::SetTargetFrameRate(int rate) {
    _targetFrameRate = rate;
    Record("scene", "Application", "SetTargetFrameRate", {{"rate", std::to_string(rate)}});
}

}  // namespace Kavu::Platform::Engine
