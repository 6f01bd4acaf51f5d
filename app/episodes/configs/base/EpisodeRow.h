#pragma once

#include <cstdint>

#include "app/audio/music/MusicKind.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "app/texts/TextKey.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// A music cue: nothing when its kind is None; otherwise the kind, looping, after a stop when `stopFirst` is set.
struct MusicCue {
    Audio::Music::MusicKind kind = Audio::Music::MusicKind::None;
    bool stopFirst = false;
};

// What stands in front of the player.
enum class PathStart { CheckPointStart, StartPoint, Nothing };

// The fixed facts of one episode kind and the frame of its path. A row leaves out what most kinds share: three
// keys, no flag, the gameplay skin, no music, a start check point, the player right behind it and a finish check
// point after the content.
struct EpisodeRow {
    using SceneLoad = Platform::Async::Task<> (Scenes::Loaders::ISceneLoader::*)();
    using SkinLoad = Platform::Async::Task<> (Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter::*)();
    using SpawnerKey = Gameplay::Spawning::Spawners::Keys::SpawnerKey;

    // None for the one kind whose title nothing reads: asking for it throws.
    Texts::TextKey title = Texts::TextKey::None;
    std::int32_t keysCount = 3;
    bool isLast = false;
    bool isNextToLast = false;
    bool isTutorial = false;
    SceneLoad scene = nullptr;
    SkinLoad skin = &Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter::ApplyGameplaySkinAsync;
    // At gameplay start.
    MusicCue music{};
    // The in-episode cue.
    MusicCue contextMusic{};
    // None means absent.
    SpawnerKey extra = SpawnerKey::None;
    SpawnerKey extraStuff = SpawnerKey::None;
    SpawnerKey prop = SpawnerKey::None;
    SpawnerKey ground = SpawnerKey::None;
    PathStart start = PathStart::CheckPointStart;
    float playerGap = 0.0F;
    bool finish = true;
    // How many random trap-and-enemy steps the content is, for the kinds whose content is not written out.
    std::int32_t randomSteps = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
