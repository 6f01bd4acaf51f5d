#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "app/audio/controllers/AudioItemController.h"
#include "app/audio/controllers/IAudioController.h"
#include "core/di/KavuComponent.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::Audio::Controllers {

// Plays the clip configured for a key through the audio source controller of its own object.
template <class T>
class AudioController : public Core::DI::Components::KavuComponent, public virtual IAudioController<T> {
public:
    using Interfaces = Platform::DI::List<IAudioController<T>>;

    std::vector<AudioItemController<T>> _audioItemControllers;

    void OnWake() override {
        _audioSource = SceneObject().template FindComponent<KavuAudioSourceController>();
        if (!_audioSource) {
            throw Core::Utils::Logs::KavuException("Audio source controller not found")
                .SetData("Origin", SceneObject().Name());
        }
        // A later pair with the same kind replaces the earlier one.
        for (const auto& item : _audioItemControllers) {
            _clips[item.Kind()] = item.AudioClip();
        }
    }

    void OnDestroy() override { _audioSource.reset(); }

    // Throws "Audio clip for kind not found" or "Audio clip is null" (datum "kind") before anything plays, and
    // what the source's Play throws.
    Platform::Async::Task<> PlayAsync(T kind, bool loop) override {
        const auto found = _clips.find(kind);
        if (found == _clips.end()) {
            throw Core::Utils::Logs::KavuException("Audio clip for kind not found").SetData("kind", kind);
        }
        if (!found->second) {
            throw Core::Utils::Logs::KavuException("Audio clip is null").SetData("kind", kind);
        }
        return Source().PlayAsync(found->second, loop);
    }

    void Stop() override { Source().Stop(); }

private:
    KavuAudioSourceController& Source() const {
        if (!_audioSource) {
            throw Platform::Engine::MissingReferenceError("The audio source controller of " + SceneObject().Name() +
                                                          " is gone");
        }
        return *_audioSource;
    }

    std::shared_ptr<KavuAudioSourceController> _audioSource;
    std::map<T, std::shared_ptr<const Platform::Audio::AudioClip>> _clips;
};

}  // namespace Kavu::Brask::Application::Audio::Controllers
