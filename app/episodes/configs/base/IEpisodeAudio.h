#pragma once

#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// The music is started, never awaited.
struct IEpisodeAudio {
    virtual ~IEpisodeAudio() = default;

    // The in-episode cue.
    virtual void PlayContextMusic(
        std::shared_ptr<Audio::Controllers::IAudioController<Audio::Music::MusicKind>> music) = 0;
    // At gameplay start.
    virtual void PlayMusic(std::shared_ptr<Audio::Controllers::IAudioController<Audio::Music::MusicKind>> music) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
