/*
 * Takes a tween from start to end. Start stamps the current time and hands the tween to the
 * runner; RunPhase calls Step with the time since that stamp, and Step does nothing for an ended
 * tween, kills one whose target is gone, completes one that has reached its duration and otherwise
 * updates it. Kill and Complete both settle the task as their last act.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Tween {

// _hasTarget is fixed here so that TargetGone can later tell a tween made without a target from
// one whose target has died.
Tween::Tween(std::string verb, std::string subject, std::weak_ptr<Engine::SceneObject> target, std::int64_t durationUs)
    : _verb(std::move(verb)),
      _subject(std::move(subject)),
      _target(std::move(target)),
      _hasTarget(!_target.expired()),
      _durationUs(durationUs < 0 ? 0 : durationUs) {}

Tween::~Tween() = default;

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (!IsActive()) {
        return;
    }
    // Set before OnKilled, so a second Kill reached from there returns at the top.
    _killed = true;
    _onComplete = nullptr;
    Engine::HeadlessEngine::Current().Record("tween", _subject, "Kill", {{"tween", _verb}});
    OnKilled();
    _source.TrySetResult();
}

void Tween::Start(const std::shared_ptr<Tween>& tween, Engine::LogFields fields) {
    auto& engine = Engine::HeadlessEngine::Current();
    tween->_startUs = engine.NowUs();
    engine.Record("tween", tween->_subject, tween->_verb, std::move(fields));
    engine.Extension<TweenRunner>().Add(tween);
}

bool Tween::Step(std::int64_t elapsedUs) {
    if (!IsActive()) {
        return true;
    }
    if (TargetGone()) {
        Kill();
        return true;
    }
    if (elapsedUs >= DurationUs()) {
        Complete();
        return true;
    }
    Update(elapsedUs);
    return false;
}

void Tween::Complete() {
    Finish();
    _completed = true;
    auto& engine = Engine::HeadlessEngine::Current();
    engine.Record("tween", _subject, "Complete", {{"tween", _verb}});
    // The callback is taken out of the member before it runs. _completed is already true, so a
    // Kill from inside it does nothing.
    if (auto callback = std::exchange(_onComplete, nullptr)) {
        engine.Guard("OnComplete", _subject, "Tween", callback);
    }
    _source.TrySetResult();
}

bool Tween::TargetGone() const {
    if (!_hasTarget) {
        return false;
    }
    const auto target = _target.lock();
    return !target || !target->IsAlive();
}

TweenRunner::TweenRunner()
    // A fixed offset keeps this stream apart from the game's generator, which takes the same seed.
    : _shakeRandom(Engine::HeadlessEngine::Current().Options().seed ^ 0x9E3779B97F4A7C15ULL) {}

TweenRunner::~TweenRunner() {
    for (const auto& tween : _tweens) {
        if (tween->IsActive()) {
            tween->Abandon();
        }
    }
}

float TweenRunner::ShakeValue() {
    // Keeps the top 24 bits of the draw, which a float holds exactly, and scales them to [0, 2)
    // before shifting: 0 gives -1, 2^23 gives 0 and 2^24 - 1 gives 1 - 2^-23.
    return static_cast<float>(_shakeRandom() >> 40) * 0x1p-23f - 1.0f;
}

void TweenRunner::RunPhase() {
    if (_tweens.empty()) {
        return;
    }
    const auto nowUs = Engine::HeadlessEngine::Current().NowUs();
    // By index: a tween made by a completion callback joins this pass, so one of zero length ends in the frame
    // it was made in, as its rule says.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // A copy of the pointer, since a callback that starts a tween can make the vector move its
        // elements.
        const auto tween = _tweens[i];
        // Start registers a tween before a sequence can claim it, so nested ones turn up here
        // until the erase below drops them.
        if (tween->_nested) {
            continue;
        }
        tween->Step(nowUs - tween->_startUs);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->_nested || !tween->IsActive(); });
}

}  // namespace Kavu::Platform::Tween
