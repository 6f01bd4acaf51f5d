/*
 * Declares the fakes for a reaction that ends an episode at a check point: the gate, the keys and
 * navigation, the playthrough, and one object serving analytics, fading, teleporting and loading.
 * Public fields script what the fakes answer, so a case sets them before the reaction reads them.
 * The gate and the end services each hold a RigClock, which paces their tasks. CheckPointFixture
 * puts the ending episode in the slot of the inherited one and registers services through
 * AddServices.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/ITeleportPresenter.h"
#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/episodes/configs/base/INavigation.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/keys/IKeysProvider.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/items/check_points/path_items/ICheckPoint.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "tests/reactions/rig/RigTapped.h"

// The finish check point and the application's services its reaction drives.
namespace Kavu::Testing::Reactions {

using DoorState = Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;
using TeleportKind = Brask::Application::Episodes::Playthrough::TeleportKind;

// The gate on its own clock (the item outlives the player's scope): `CheckPoint UnlockAsync count` and
// `CheckPoint Unlocked` after `unlockMs`; `CheckPoint OpenAsync fast` and `CheckPoint Opened` after 4000 ms.
class RigCheckPoint : public virtual Brask::Gameplay::Items::CheckPoints::PathItems::ICheckPoint, public RigItem {
public:
    // The item kind is fixed here, so a case chooses the distance and the clock alone.
    RigCheckPoint(float distance, std::shared_ptr<RigClock> clock)
        : RigItem(ItemKind::CheckPoint, distance), _clock(std::move(clock)) {}

    std::int64_t unlockMs = 1500;

    using RigItem::ReUseAsync;
    // Declaring this overload would hide the ReUseAsync overloads of RigItem by name; the
    // using-declaration above keeps them callable on a RigCheckPoint.
    Platform::Async::Task<> ReUseAsync(PathItems::Factories::Common::ItemParameters) override;
    Platform::Async::Task<> OpenAsync(bool fast) override;
    Platform::Async::Task<> UnlockAsync(std::int32_t count) override;

private:
    // RigItem is built without a clock, so the gate keeps its own. Shared ownership keeps that
    // clock alive as long as the item.
    std::shared_ptr<RigClock> _clock;
};

// The keys and navigation of the episode: `Keys CollectedCount count` when read, `Keys Save doorState` (the run's
// count reset), `Navigation IsTutorial value`.
class RigEndingEpisode : public RigEpisode,
                         public virtual Brask::Application::Keys::IKeysProvider,
                         public virtual Brask::Application::Episodes::Configs::Base::INavigation {
public:
    // Nothing caps the count: a fourth Collect makes it 4 although RequiredCount stays 3.
    std::int32_t collected = 0;
    // Collect and ResetCollected leave this alone, so reaching RequiredCount does not change it; a
    // case that wants another door result sets it here.
    DoorState doorState = DoorState::Unlocked;
    bool tutorial = false;

    // Losing keys changes nothing: the count stays and _lost is not raised.
    void Loose() override {}
    Platform::Engine::EventView<std::int32_t> Lost() override { return Platform::Engine::EventView(_lost); }
    std::int32_t SavedKeys() const override { return 0; }
    std::int32_t CollectedCount() const override;
    std::int32_t RequiredCount() const override { return 3; }
    Platform::Engine::EventView<> Collected() override { return Platform::Engine::EventView(_collected); }
    // Counts without raising _collected, so a subscriber of Collected() is not told of it.
    void Collect() override { ++collected; }
    DoorState Save() override;
    void ResetCollected() override { collected = 0; }
    void SetNoKeysMode(bool) override {}
    std::shared_ptr<Brask::Application::Keys::IKeysIssuer> CreateKeysIssuer(
        Brask::Application::Episodes::Configs::Base::EpisodeKind) override;
    // With IsNextToLast also false, the episode counts as one with more than one after it; of the
    // navigation answers, the tutorial one is left for a case to vary.
    bool IsLast() const override { return false; }
    bool IsNextToLast() const override { return false; }
    bool IsTutorial() const override;

private:
    Platform::Engine::Event<std::int32_t> _lost;
    Platform::Engine::Event<> _collected;
};

// The playthrough's teleport kind: `Playthrough SetTeleported kind`.
class RigPlaythrough : public virtual Brask::Application::Episodes::Playthrough::IPlaythroughProvider,
                       public virtual Platform::Engine::Managed {
public:
    // The type is spelled in full because this class has a method named TeleportKind, which hides
    // the namespace's alias of that name inside the class.
    Brask::Application::Episodes::Playthrough::TeleportKind teleportKind =
        Brask::Application::Episodes::Playthrough::TeleportKind::Bloody;

    // The method shares its name with the type it returns, so the type has to be qualified here as
    // well.
    Brask::Application::Episodes::Playthrough::Playthrough Playthrough() const override;
    Brask::Application::Episodes::Playthrough::TeleportKind TeleportKind() const override { return teleportKind; }
    void SetTeleported(Brask::Application::Episodes::Playthrough::TeleportKind kind) override;
    Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const override;
    void GoToNextEpisode() override;
    Brask::Application::Episodes::Configs::Base::EpisodeKind GetCurrentEpisodeKind() const override;
    bool IsNoKeysMode(Brask::Application::Episodes::Configs::Base::EpisodeKind) const override { return false; }
};

// The application's services at the end: `Analytics LogEpisodeEnd`, `Fade ShowAsync` and `Fade Shown` a second
// later, `Teleport TeleportAsync kind bloody` (a departure records Normal) and `Teleport Done` after 500 ms,
// `Scene <load>` (failing when `failLoads`), `NextEpisode LoadNextEpisodeAsync`.
class RigEnding : public virtual Brask::Application::Analytics::Episodes::IEpisodeAnalyticsLogger,
                  public virtual Brask::Gameplay::UI::Fading::IFadingScreenController,
                  public virtual Brask::Application::ITeleportPresenterFactory,
                  public virtual Brask::Scenes::Loaders::ISceneLoader,
                  public virtual Brask::Application::Episodes::Managers::INextEpisodeLoader,
                  public virtual Platform::Engine::Managed {
public:
    // Both objects are shared rather than copied, so what a teleport records in the playthrough is
    // seen by whoever else holds it, and delays run on the same clock as the other fakes given it.
    RigEnding(std::shared_ptr<RigClock> clock, std::shared_ptr<RigPlaythrough> playthrough)
        : _clock(std::move(clock)), _playthrough(std::move(playthrough)) {}

    // The scene operations, the unload included, go through the one Load helper, so the flag
    // cannot single out one of them.
    bool failLoads = false;

    void LogEpisodeStart() override {}
    // The one analytics call that leaves a line; the start, complete and died calls are accepted
    // silently, so a case cannot check them from the log.
    void LogEpisodeEnd() override { Write("Analytics", "LogEpisodeEnd"); }
    void LogEpisodeComplete() override {}
    void LogPlayerDied() override {}
    Platform::Async::Task<> ShowAsync() override { return Fade("ShowAsync", "Shown"); }
    Platform::Async::Task<> HideAsync() override { return Fade("HideAsync", "Hidden"); }
    std::shared_ptr<Brask::Application::ITeleportPresenter> Create(
        Brask::Application::TeleportationKind teleportationKind) override;
    Platform::Async::Task<> LoadGameplayAsync() override { return Load("LoadGameplayAsync"); }
    Platform::Async::Task<> LoadHorrorGameplayAsync() override { return Load("LoadHorrorGameplayAsync"); }
    Platform::Async::Task<> LoadIndustrialGameplayAsync() override { return Load("LoadIndustrialGameplayAsync"); }
    Platform::Async::Task<> LoadSafeSpaceAsync() override { return Load("LoadSafeSpaceAsync"); }
    Platform::Async::Task<> LoadCutsceneAsync() override { return Load("LoadCutsceneAsync"); }
    Platform::Async::Task<> LoadHospitalStreetAsync() override { return Load("LoadHospitalStreetAsync"); }
    Platform::Async::Task<> UnloadSceneAsync() override { return Load("UnloadSceneAsync"); }
    Platform::Async::Task<> LoadNextEpisodeAsync() override;

private:
    // Takes the verb for the call and the verb for the completion, so showing and hiding differ in
    // their log text alone.
    Platform::Async::Task<> Fade(const char* operation, const char* done);
    Platform::Async::Task<> Load(const char* operation);

    std::shared_ptr<RigClock> _clock;
    std::shared_ptr<RigPlaythrough> _playthrough;
};

// The tapped items' rig with the end of the episode in place of the plain episode.
class CheckPointFixture : public TappedReactionFixture {
protected:
    // The default member initializers below run before this body, so ending already exists. The
    // inherited episode then points to the same object, and a change through either pointer is
    // seen through both.
    CheckPointFixture() { episode = ending; }
    void AddServices(Platform::DI::ContainerBuilder& builder) override;

    // Kept under its own type so that a case can reach collected, doorState and tutorial, which
    // the plain episode type does not declare in this header.
    std::shared_ptr<RigEndingEpisode> ending = std::make_shared<RigEndingEpisode>();
    std::shared_ptr<RigPlaythrough> playthrough = std::make_shared<RigPlaythrough>();
    // Starts null, unlike the two above, because RigEnding needs a clock and a playthrough to be
    // built; it must be assigned before a case uses it.
    std::shared_ptr<RigEnding> application;
};

}  // namespace Kavu::Testing::Reactions
