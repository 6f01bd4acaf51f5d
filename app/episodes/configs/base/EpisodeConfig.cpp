/*
 * Turns an episode's constant row into behaviour, so that a config differs mainly by its data.
 * Scene, skin, title and music calls each read their part of the row. Build collects the path
 * items in a fresh constructor, start first, then player and content, and hands them to the
 * factory that computes distances. A derived config changes the content by overriding Construct.
 */
#include "app/episodes/configs/base/EpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"
#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

namespace {

using Builders::Backward;
using Builders::ItemGap;
using Builder = Builders::ItemSetupBuilderExtensions;

// The two settings are independent: a cue with stopFirst and kind None just silences the music,
// and one with neither leaves it untouched. The stop has to come first, or it would act on the new
// track.
void Play(const MusicCue& cue, EpisodeConfig::MusicController& music) {
    if (cue.stopFirst) {
        music.Stop();
    }
    if (cue.kind != EpisodeConfig::MusicKind::None) {
        music.PlayAsync(cue.kind, true).Forget();
    }
}

}  // namespace

EpisodeConfig::EpisodeConfig(const EpisodeRow& row, std::shared_ptr<Built::IBuiltEpisodeFactory> builtEpisodeFactory,
                             std::shared_ptr<Builders::IEpisodeConstructorFactory> constructorFactory,
                             std::shared_ptr<SceneLoader> sceneLoader)
    : _row(row),
      _builtEpisodeFactory(std::move(builtEpisodeFactory)),
      _constructorFactory(std::move(constructorFactory)),
      _sceneLoader(std::move(sceneLoader)) {}

Texts::TextKey EpisodeConfig::Title() const {
    // A row may leave the title at None, as the tutorial's does, as long as Title is not called on
    // it.
    if (_row.title == Texts::TextKey::None) {
        throw Core::Utils::Logs::KavuException("Not implemented");
    }
    return _row.title;
}

Platform::Async::Task<> EpisodeConfig::LoadEpisodeAsync() {
    // The row stores a pointer to a loader method, so choosing a scene needs no override; the
    // pointer must be set before this call.
    return ((*_sceneLoader).*_row.scene)();
}

Platform::Async::Task<> EpisodeConfig::ApplySkinAsync(std::shared_ptr<SkinPresenter> skinPresenter) {
    return ((*skinPresenter).*_row.skin)();
}

void EpisodeConfig::PlayContextMusic(std::shared_ptr<MusicController> music) {
    Play(_row.contextMusic, *music);
}

void EpisodeConfig::PlayMusic(std::shared_ptr<MusicController> music) {
    Play(_row.music, *music);
}

std::shared_ptr<Built::IBuiltEpisode> EpisodeConfig::Build(
    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
    std::shared_ptr<Keys::IKeysIssuer> keysIssuer) {
    // Needs the config to be owned by a shared_ptr already, or shared_from_this throws. The path
    // constructor receives this pointer to consult the config.
    const auto self = std::dynamic_pointer_cast<const IEpisodeConfig>(shared_from_this());
    const auto constructor = _constructorFactory->Create(self, std::move(balance), std::move(keysIssuer));
    // Items are laid along the path in the order they are added, so the start must come before the
    // middle.
    AddStart(*constructor);
    AddMiddle(*constructor);
    return _builtEpisodeFactory->Create(constructor->PathItemSetups(), GroundSpawnerKey());
}

// Default content: a randomSteps of 3 gives trap, enemy, trap, enemy, trap, enemy, and 0 adds
// nothing.
void EpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    for (std::int32_t step = 0; step < _row.randomSteps; ++step) {
        Builder::Trap(constructor);
        Builder::Enemy(constructor);
    }
}

void EpisodeConfig::AddStart(Builders::IEpisodeConstructor& constructor) const {
    switch (_row.start) {
        case PathStart::CheckPointStart:
            Builder::CheckPointStart(constructor, ItemGap(10));
            break;
        case PathStart::StartPoint:
            Builder::StartPoint(constructor);
            break;
        // Adds no item, which makes the player the first one on the path.
        case PathStart::Nothing:
            break;
    }
}

// The content sits between the player and the optional finish, so the finish's gap of 30 is
// counted from the last item Construct added.
void EpisodeConfig::AddMiddle(Builders::IEpisodeConstructor& constructor) {
    Builder::Player(constructor, Backward(false), ItemGap(_row.playerGap));
    Construct(constructor);
    if (_row.finish) {
        Builder::CheckPointFinish(constructor, ItemGap(30));
    }
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
