#include "platform/audio/AudioPlayback.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Audio {

void AudioPlayback::Started(const std::shared_ptr<AudioSource>& source) {
    if (!source->_listed) {
        source->_listed = true;
        _playing.push_back(source);
    }
}

void AudioPlayback::RunPhase() {
    if (_playing.empty()) {
        return;
    }
    const auto nowUs = Engine::HeadlessEngine::Current().NowUs();
    // In place, over the sources listed when the pass began: a handler of an end that starts a source again lists
    // it anew at the end, for the next frame. A slot emptied here is dropped after the pass.
    const std::size_t count = _playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto source = _playing[i].lock();
        if (!source) {
            continue;
        }
        if (!source->_playing || source->IsDestroyed()) {
            source->_listed = false;
            _playing[i].reset();
            continue;
        }
        // Unlisted first: a handler of the end may start the source again, which lists it anew.
        source->_listed = false;
        _playing[i].reset();
        if (!source->EndIfDue(nowUs)) {
            source->_listed = true;
            _playing[i] = source;
        }
    }
    std::erase_if(_playing, [](const auto& weak) { return weak.expired(); });
}

}  // namespace Kavu::Platform::Audio
