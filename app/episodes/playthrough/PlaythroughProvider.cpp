/*
 * Holds the story as a small state machine with one stored stage. That stage decides which
 * episodes the menu offers, which episode is current and whether a chosen episode runs without
 * keys. GoToNextEpisode moves the stage forward by one, and a stage that a method has no answer
 * for ends in an exception.
 */
#include "app/episodes/playthrough/PlaythroughProvider.h"

#include <vector>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {

using Configs::Base::EpisodeKind;
using SafeSpaces::Menus::Episodes::EpisodePlayButton;
using SafeSpaces::Menus::Episodes::EpisodesToSelect;
using Texts::TextKey;
using PlaythroughValue = Episodes::Playthrough::Playthrough;

// Copies both values, so later changes to the given progress do not reach this provider, nor the
// other way round.
PlaythroughProvider::PlaythroughProvider(const Progresses::Playthroughs::IPlaythroughProgress& progress)
    : _playthrough(progress.Playthrough()), _teleportKind(progress.TeleportKind()) {}

void PlaythroughProvider::SetTeleported(Episodes::Playthrough::TeleportKind teleportKind) {
    if (_playthrough == PlaythroughValue::None) {
        return;
    }
    _teleportKind = teleportKind;
}

EpisodesToSelect PlaythroughProvider::GetEpisodesToSelect() const {
    // Built before the switch because several stages offer the same replays; TutorialComplete uses
    // neither.
    const EpisodePlayButton replayHard(TextKey::Episode2, TextKey::Replay, EpisodeKind::Hard);
    const EpisodePlayButton replayEasy(TextKey::Episode1, TextKey::Replay, EpisodeKind::Easy);
    switch (_playthrough) {
        case PlaythroughValue::TutorialComplete:
            return EpisodesToSelect(EpisodePlayButton(TextKey::Episode1, TextKey::Play, EpisodeKind::Easy),
                                    std::nullopt, std::nullopt, false);
        case PlaythroughValue::EasyComplete: {
            const std::vector<EpisodeKind> wakeUpKinds{EpisodeKind::ScorpionHydrant, EpisodeKind::ScorpionBo};
            // Picked anew on each call, so two calls at this stage may offer different kinds.
            const auto wakeUpKind = Core::Utils::Types::EnumerableExtensions::GetRandom(wakeUpKinds);
            return EpisodesToSelect(EpisodePlayButton(TextKey::Episode2, TextKey::Play, EpisodeKind::Hard), replayEasy,
                                    EpisodePlayButton(TextKey::None, TextKey::Play, wakeUpKind), false);
        }
        case PlaythroughValue::HardComplete:
        case PlaythroughValue::GiantComplete:
            return EpisodesToSelect(replayHard, replayEasy,
                                    EpisodePlayButton(TextKey::None, TextKey::Play, EpisodeKind::Scorpion), false);
        case PlaythroughValue::ScorpionComplete:
            return EpisodesToSelect(replayHard, replayEasy,
                                    EpisodePlayButton(TextKey::None, TextKey::WakeUp, EpisodeKind::Giant), false);
        // Reached by None, when only the tutorial is open and there is nothing to select.
        default:
            ThrowUnexpectedPlaythrough();
    }
}

// Steps are spelled out because the stage numbers are not evenly spaced: EasyComplete is 20 and
// HardComplete is 40, so adding 10 would give 30, which is no stage.
void PlaythroughProvider::GoToNextEpisode() {
    switch (_playthrough) {
        case PlaythroughValue::None:
            _playthrough = PlaythroughValue::TutorialComplete;
            return;
        case PlaythroughValue::TutorialComplete:
            _playthrough = PlaythroughValue::EasyComplete;
            return;
        case PlaythroughValue::EasyComplete:
            _playthrough = PlaythroughValue::HardComplete;
            return;
        case PlaythroughValue::HardComplete:
            _playthrough = PlaythroughValue::ScorpionComplete;
            return;
        case PlaythroughValue::ScorpionComplete:
            _playthrough = PlaythroughValue::GiantComplete;
            return;
        // GiantComplete is the last stage; the throw leaves the stored stage as it was.
        default:
            ThrowUnexpectedPlaythrough();
    }
}

// The stage names what is finished, so the current episode is the one after it: EasyComplete gives
// Hard. GiantComplete has no episode after it and throws.
EpisodeKind PlaythroughProvider::GetCurrentEpisodeKind() const {
    switch (_playthrough) {
        case PlaythroughValue::None:
            return EpisodeKind::Tutorial;
        case PlaythroughValue::TutorialComplete:
            return EpisodeKind::Easy;
        case PlaythroughValue::EasyComplete:
            return EpisodeKind::Hard;
        case PlaythroughValue::HardComplete:
            return EpisodeKind::Scorpion;
        case PlaythroughValue::ScorpionComplete:
            return EpisodeKind::Giant;
        default:
            ThrowUnexpectedPlaythrough();
    }
}

// At EasyComplete the current episode is Hard, so Hard gives false, while a replay of Easy or
// either wake-up kind gives true.
bool PlaythroughProvider::IsNoKeysMode(EpisodeKind episodeKind) const {
    return episodeKind != GetCurrentEpisodeKind();
}

void PlaythroughProvider::ThrowUnexpectedPlaythrough() const {
    throw Core::Utils::Logs::KavuException("Unexpected Playthrough").SetData("MainPlaythrough", _playthrough);
}

}  // namespace Kavu::Brask::Application::Episodes::Playthrough
