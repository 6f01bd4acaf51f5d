/*
 * Keeps the state of a clip play as a flag and a start time read from the engine clock. Play lists
 * the source with AudioPlayback, whose late phase calls EndIfDue until that returns true. Stop and
 * OnDestroy only lower the flag; the next late phase then takes the source off the list.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "platform/audio/AudioPlayback.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Audio {

namespace {

std::string ClipName(const std::shared_ptr<const AudioClip>& clip) {
    return clip ? clip->name : std::string();
}

// Rounded to whole microseconds to compare with the engine clock: 0.25 s gives 250000.
std::int64_t LengthUs(const AudioClip& clip) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(clip.seconds) * 1e6));
}

}  // namespace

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
    // For a start at 1000000 and a clip of 0.25 s, 1249999 is too early and 1250000 ends the play.
    // A source whose clip was taken away ends here even when looping.
    if (_clip && (_loop || nowUs - _startUs < LengthUs(*_clip))) {
        return false;
    }
    // Lowered before the handlers run, so that a Play made by one of them is not undone.
    _playing = false;
    Engine::HeadlessEngine::Current().Record("audio", SceneObject().Path(), "Ended", {{"clip", ClipName(_clip)}});
    _playbackChanged.Raise();
    return true;
}

}  // namespace Kavu::Platform::Audio
