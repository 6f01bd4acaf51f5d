#pragma once

#include <memory>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace Kavu::Brask::Application::Audio::Controllers {

// One configured pair of an audio controller: a key and its clip (which may be missing).
template <class T>
class AudioItemController {
public:
    AudioItemController(T kind, std::shared_ptr<const Platform::Audio::AudioClip> audioClip)
        : _kind(kind), _audioClip(std::move(audioClip)) {}

    T Kind() const { return _kind; }
    const std::shared_ptr<const Platform::Audio::AudioClip>& AudioClip() const { return _audioClip; }

private:
    T _kind;
    std::shared_ptr<const Platform::Audio::AudioClip> _audioClip;
};

}  // namespace Kavu::Brask::Application::Audio::Controllers
