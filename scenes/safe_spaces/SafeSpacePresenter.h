/*
 * Declares the presenter that drives a visit to the hub as a set of asynchronous flows over the
 * camera, player, menus, ads, scores, TV set and story scenes. The container enters through
 * `StartAsync`, which it finds by the `IAsyncStartEntry` named in `Interfaces`. The main menu's
 * answer, a `MainMenuItemSelected`, points to the settings, to the upgrades or to an episode for
 * `LoadSelectedEpisodeAsync`. Taps on the TV set come in beside these flows through
 * `OnTvSetClicked`, so the token, the click subscription and the two flags are members that both
 * sides can see.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/ads/managers/IAdsManager.h"
#include "app/ads/presenters/IAdsPresenter.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "app/scores/ISafeSpaceScorePresenter.h"
#include "app/scores/IScoreDisplayController.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/cutscenes/ICutscenePresenter.h"
#include "scenes/safe_spaces/menus/episodes/EpisodesToSelect.h"
#include "scenes/safe_spaces/menus/main/MainMenuItemSelected.h"
#include "scenes/safe_spaces/menus/main/controllers/IMainMenuController.h"
#include "scenes/safe_spaces/menus/settings/presenters/ISettingsMenuPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/IUpgradeMenuPresenter.h"
#include "scenes/safe_spaces/players/ISafeSpacePlayerPresenter.h"
#include "scenes/safe_spaces/tv_sets/ITvSetChannelSwitcher.h"
#include "scenes/safe_spaces/tv_sets/ITvSetController.h"

namespace Kavu::Brask::SafeSpaces {

// A visit of the hub, from the scene's start to the loading of the chosen episode. Every flow stops once the
// hub's scope is gone: a story scene or a progress reset unloads the hub under a flow still running.
class SafeSpacePresenter : public virtual Platform::DI::IAsyncStartEntry, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry>;
    using MusicPlayer = Application::Audio::Controllers::IAudioController<Application::Audio::Music::MusicKind>;
    using Inject = Platform::DI::Args<
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
        std::shared_ptr<Cameras::ISafeSpaceCameraPresenter>, std::shared_ptr<Players::ISafeSpacePlayerPresenter>,
        std::shared_ptr<Application::Scores::IScoreDisplayController>,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>,
        std::shared_ptr<Menus::Main::Controllers::IMainMenuController>,
        std::shared_ptr<Menus::Upgrades::IUpgradeMenuPresenter>,
        std::shared_ptr<Application::Ads::Managers::IAdsManager>,
        std::shared_ptr<Application::Ads::Presenters::IAdsPresenter>,
        std::shared_ptr<Menus::Settings::Presenters::ISettingsMenuPresenter>,
        std::shared_ptr<Application::Scores::ISafeSpaceScorePresenter>, std::shared_ptr<Cutscenes::ICutscenePresenter>,
        std::shared_ptr<TvSets::ITvSetController>, std::shared_ptr<TvSets::ITvSetChannelSwitcher>,
        std::shared_ptr<MusicPlayer>, std::shared_ptr<Application::Progresses::Providers::IProgressProvider>,
        std::shared_ptr<Application::Progresses::Storages::IProgressStorage>>;

    // In milliseconds, so 2000 is two seconds; 64 bits wide like the waits of `CutscenePresenter`.
    static constexpr std::int64_t SettleMs = 2000;
    // Recorded on the game channel whenever the visit starts or stops taking taps on the TV set: the subject is the
    // set's tap path, the field "taken" True or False.
    static constexpr std::string_view TvSetTapsVerb = "TvSetTaps";

    // The collaborators, in the order of `Inject`.
    struct Parts {
        // A function to call rather than a pointer: the manager is fetched when it is needed, not
        // handed over when the presenter is built.
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManager;
        std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController;
        std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter;
        std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter;
        std::shared_ptr<Application::Scores::IScoreDisplayController> scoreDisplayController;
        // Fetched by a call as well; `CutscenePresenter` takes the same provider in the same form
        // and calls it at the moment of use.
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider;
        std::shared_ptr<Menus::Main::Controllers::IMainMenuController> mainMenuController;
        std::shared_ptr<Menus::Upgrades::IUpgradeMenuPresenter> upgradeMenuPresenter;
        std::shared_ptr<Application::Ads::Managers::IAdsManager> adsManager;
        std::shared_ptr<Application::Ads::Presenters::IAdsPresenter> adsPresenter;
        std::shared_ptr<Menus::Settings::Presenters::ISettingsMenuPresenter> settingsMenuPresenter;
        std::shared_ptr<Application::Scores::ISafeSpaceScorePresenter> scorePresenter;
        std::shared_ptr<Cutscenes::ICutscenePresenter> cutscenePresenter;
        std::shared_ptr<TvSets::ITvSetController> tvSetController;
        std::shared_ptr<TvSets::ITvSetChannelSwitcher> tvSetChannelSwitcher;
        // The music is typed by `MusicKind`, so this controller is a different type from the one
        // for the character's sounds and the container can tell them apart.
        std::shared_ptr<MusicPlayer> musicPlayer;
        std::shared_ptr<Application::Progresses::Providers::IProgressProvider> progressProvider;
        std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage;
    };

    // Takes each collaborator by value and moves it into `_parts`, so the parameters are spent
    // once the initializer has run. The braces fill `Parts` by position: `Inject`, these
    // parameters, the moves and the members of `Parts` must keep one order, and a new collaborator
    // goes into the same place in all four. No token is among them, so `_token` starts out
    // default-constructed.
    SafeSpacePresenter(Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManager,
                       std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
                       std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
                       std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter,
                       std::shared_ptr<Application::Scores::IScoreDisplayController> scoreDisplayController,
                       Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                       std::shared_ptr<Menus::Main::Controllers::IMainMenuController> mainMenuController,
                       std::shared_ptr<Menus::Upgrades::IUpgradeMenuPresenter> upgradeMenuPresenter,
                       std::shared_ptr<Application::Ads::Managers::IAdsManager> adsManager,
                       std::shared_ptr<Application::Ads::Presenters::IAdsPresenter> adsPresenter,
                       std::shared_ptr<Menus::Settings::Presenters::ISettingsMenuPresenter> settingsMenuPresenter,
                       std::shared_ptr<Application::Scores::ISafeSpaceScorePresenter> scorePresenter,
                       std::shared_ptr<Cutscenes::ICutscenePresenter> cutscenePresenter,
                       std::shared_ptr<TvSets::ITvSetController> tvSetController,
                       std::shared_ptr<TvSets::ITvSetChannelSwitcher> tvSetChannelSwitcher,
                       std::shared_ptr<MusicPlayer> musicPlayer,
                       std::shared_ptr<Application::Progresses::Providers::IProgressProvider> progressProvider,
                       std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage)
        : _parts{std::move(episodeManager),     std::move(fadingScreenController), std::move(cameraPresenter),
                 std::move(playerPresenter),    std::move(scoreDisplayController), std::move(playthroughProvider),
                 std::move(mainMenuController), std::move(upgradeMenuPresenter),   std::move(adsManager),
                 std::move(adsPresenter),       std::move(settingsMenuPresenter),  std::move(scorePresenter),
                 std::move(cutscenePresenter),  std::move(tvSetController),        std::move(tvSetChannelSwitcher),
                 std::move(musicPlayer),        std::move(progressProvider),       std::move(progressStorage)} {}

    // The one method here that is passed a token; the flows below take none of their own, which is
    // why the class has a `_token` member for them to share.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

    // Takes the buttons by value, so the flow owns its copy and the caller's object may go away
    // while the menu is still open. In the result, test `IsUpgrade` and `IsSettings` before
    // reading `EpisodeKind`: for both menu answers the episode is `None`.
    Platform::Async::Task<Menus::Main::MainMenuItemSelected> ShowMenuAsync(
        Menus::Episodes::EpisodesToSelect episodesToSelect);
    // Ends cancelled when the menu's reset has unloaded the hub: the fresh progress is saved, nothing more.
    Platform::Async::Task<> HandleSettingAsync();
    // Expects an episode's kind, as in an answer that is neither upgrade nor settings. An answer
    // built from an episode has already refused 0 and below, so a kind taken from it is at least
    // 1.
    Platform::Async::Task<> LoadSelectedEpisodeAsync(Application::Episodes::Configs::Base::EpisodeKind kind);
    // Returns at once; the channel switch finishes on its own.
    void OnTvSetClicked();

private:
    // The asynchronous part of a tap. It is separate because `OnTvSetClicked` returns `void` and
    // so gives the event nothing to await.
    Platform::Async::Task<> SwitchChannelAsync();
    // Pairs with `UnsubscribeTvSet` through the id in `_tvSetClick`; the event would otherwise
    // have no handle by which to drop this one handler.
    void SubscribeTvSet();
    void UnsubscribeTvSet();
    // Const, because it only reports a change: `true` stands for the start of taking taps and
    // `false` for the stop, written under `TvSetTapsVerb`.
    void RecordTvSetTaps(bool taken) const;

    // Shares ownership of the collaborators held by pointer, which therefore live at least as long
    // as the presenter.
    Parts _parts;
    // Kept as a member so that a flow started by a tap, which is passed no token, can still stop
    // with the hub.
    Platform::Async::CancellationToken _token;
    // Empty from construction on until there is a subscription; an empty optional is distinct from
    // any id, so no id value has to be set aside to mean "none".
    std::optional<Platform::Engine::SubscriptionId> _tvSetClick;
    // Outlives a single call on purpose: `OnTvSetClicked` returns while the channel switch is
    // still running, so a second tap can arrive in the middle of the first one's switch.
    bool _switching = false;
    // False at the start of a visit. It is a member because the settings flow can be suspended
    // while other calls reach the presenter.
    bool _inSettings = false;
};

}  // namespace Kavu::Brask::SafeSpaces
