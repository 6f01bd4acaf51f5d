#include "platform/audio/AudioSource.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Audio {

namespace {

std::string ClipName(const std::shared_ptr<const AudioClip>& clip) {
    return clip ? clip->name : std::string();
}

std::int64_t LengthUs(const AudioClip& clip) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(clip.seconds) * 1e6));
}

}  // namespace

// The engine's late-phase audio step: it ends one-shot plays whose clip has run out, in the order they started.
class AudioPlayback {
public:
    AudioPlayback() {
        Engine::HeadlessEngine::Current().AddPhaseHook(Engine::FramePhase::Late, [this] { Advance(); });
    }

    void Started(const std::shared_ptr<AudioSource>& source) {
        if (!source->_listed) {
            source->_listed = true;
            _playing.push_back(source);
        }
    }

private:
    void Advance() {
        if (_playing.empty()) {
            return;
        }
        const auto nowUs = Engine::HeadlessEngine::Current().NowUs();
        // Copied first: a source ending here must not see the list change under it.
        auto playing = std::exchange(_playing, {});
        std::vector<std::weak_ptr<AudioSource>> still;
        for (const auto& weak : playing) {
            const auto source = weak.lock();
            if (!source) {
                continue;
            }
            if (!source->_playing || source->IsDestroyed()) {
                source->_listed = false;
                continue;
            }
            // Unlisted first: a handler of the end may start the source again, which lists it anew.
            source->_listed = false;
            if (!source->EndIfDue(nowUs)) {
                source->_listed = true;
                still.push_back(weak);
            }
        }
        still.insert(still.end(), _playing.begin(), _playing.end());
        _playing = std::move(still);
    }

    std::vector<std::weak_ptr<AudioSource>> _playing;
};

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    _playbackChanged.Raise();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
}

void AudioSource::SetVolume(float volume) {
    auto& engine = Engine::HeadlessEngine::Current();
    engine.Record("audio", SceneObject().Path(), "SetVolume", {{"volume", Text::FormatFloat(volume)}});
    _volume = volume;
}

void AudioSource::Play() {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto path = SceneObject().Path();
    if (!_clip) {
        engine.Record("audio", path, "Play", {{"clip", ""}, {"loop", _loop ? "True" : "False"}});
        _playing = false;
        _playbackChanged.Raise();
        return;
    }
    engine.Record("audio", path, "Play", {{"clip", _clip->name}, {"loop", _loop ? "True" : "False"}});
    _playing = true;
    _startUs = engine.NowUs();
    engine.Extension<AudioPlayback>().Started(std::dynamic_pointer_cast<AudioSource>(shared_from_this()));
    _playbackChanged.Raise();
}

void AudioSource::Stop() {
    Engine::HeadlessEngine::Current().Record("audio", SceneObject().Path(), "Stop", {{"clip", ClipName(_clip)}});
    _playing = false;
    _playbackChanged.Raise();
}

void AudioSource::OnDestroy() {
    _playing = false;
    _playbackChanged.Clear();
}

bool AudioSource::EndIfDue(std::int64_t nowUs) {
    if (_clip && (_loop || nowUs - _startUs < LengthUs(*_clip))) {
        return false;
    }
    _playing = false;
    Engine::HeadlessEngine::Current().Record("audio", SceneObject().Path(), "Ended", {{"clip", ClipName(_clip)}});
    _playbackChanged.Raise();
    return true;
}

}  // namespace Kavu::Platform::Audio
