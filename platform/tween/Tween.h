#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Managed.h"
#include "platform/engine/PlatformLayers.h"

namespace Kavu::Platform::Engine {
class SceneObject;
}

namespace Kavu::Platform::Tween {

// One animation of a value over virtual time, run in update phase (d) in creation order. A tween made in frame R
// writes its end value exactly in the first frame M with now(M) - now(R) >= its duration, then runs its
// completion callback and completes its task. One whose target object dies is killed; a killed tween runs no
// callback and its task completes normally.
class Tween : public virtual Engine::Managed {
public:
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Replaces an earlier completion callback of this tween. Runs inside the engine guard.
    Tween& OnComplete(std::function<void()> callback);
    void Kill();
    Async::Task<> ToTask() const { return _source.GetTask(); }

    bool IsActive() const { return !_completed && !_killed; }
    bool IsCompleted() const { return _completed; }
    bool IsKilled() const { return _killed; }
    virtual std::int64_t DurationUs() const { return _durationUs; }
    const std::string& Verb() const { return _verb; }
    const std::string& Subject() const { return _subject; }

    // Registers a new tween with the engine's runner and records its creation on the tween channel.
    static void Start(const std::shared_ptr<Tween>& tween, Engine::LogFields fields);

protected:
    // `target` may be empty for a tween that animates no object (a sequence).
    Tween(std::string verb, std::string subject, std::weak_ptr<Engine::SceneObject> target, std::int64_t durationUs);

    // Writes the value at `elapsedUs`, which is below the duration.
    virtual void Update(std::int64_t elapsedUs) = 0;
    // Writes the end value exactly.
    virtual void Finish() = 0;
    virtual void OnKilled() {}

private:
    friend class TweenRunner;
    friend class Sequence;

    // True once the tween has ended (completed or killed).
    bool Step(std::int64_t elapsedUs);
    void Complete();
    bool TargetGone() const;
    // At the engine's teardown: the task will never complete, so what awaits it is dropped with the queue rather
    // than kept alive by a coroutine that holds this tween.
    void Abandon() { _source = Async::CompletionSource<>(); }

    std::string _verb;
    std::string _subject;
    std::weak_ptr<Engine::SceneObject> _target;
    bool _hasTarget;
    std::int64_t _durationUs;
    std::int64_t _startUs = 0;
    bool _nested = false;
    bool _completed = false;
    bool _killed = false;
    std::function<void()> _onComplete;
    Async::CompletionSource<> _source;
};

// The engine's tween step (update phase (d)) and the second random generator that shakes draw from (seeded from
// the engine's options, never from the game's random source or its test queue).
class TweenRunner : public Engine::PlatformLayer {
public:
    TweenRunner();
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(const std::shared_ptr<Tween>& tween) { _tweens.push_back(tween); }
    // In [-1, 1).
    float ShakeValue();

    void RunPhase() override;

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::mt19937_64 _shakeRandom;
};

}  // namespace Kavu::Platform::Tween

namespace Kavu::Platform::Tween {

// The tween's task; a completed task for an absent tween (a tween function that had nothing to animate).
inline Async::Task<> ToTask(const std::shared_ptr<Tween>& tween) {
    return tween ? tween->ToTask() : Async::CompletedTask();
}

}  // namespace Kavu::Platform::Tween
