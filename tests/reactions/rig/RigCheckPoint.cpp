/*
 * Fakes the checkpoint, the keys, the playthrough and the episode's ending services. Calls are
 * logged, and those that take time complete on the rig's clock after set delays. CheckPointFixture
 * registers one RigEnding behind several interfaces and gives it the fixture's playthrough, so a
 * teleport made through it changes the state that the test and the resolved services read.
 */
#include "tests/reactions/rig/RigCheckPoint.h"

#include <stdexcept>

#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
namespace DI = Platform::DI;
using Platform::Engine::NotImplementedError;
using Platform::Text::EnumName;

Async::Task<> RigCheckPoint::ReUseAsync(PathItems::Factories::Common::ItemParameters) {
    throw NotImplementedError();
}

// `fast` is only logged; the opening takes 4000 ms either way.
Async::Task<> RigCheckPoint::OpenAsync(bool fast) {
    Write("CheckPoint", "OpenAsync", {{"fast", Text(fast)}});
    return _clock->After(4000, "CheckPoint", "Opened");
}

// The count is logged but does not scale the delay, which is `unlockMs` for any number of keys.
Async::Task<> RigCheckPoint::UnlockAsync(std::int32_t count) {
    Write("CheckPoint", "UnlockAsync", {{"count", std::to_string(count)}});
    return _clock->After(unlockMs, "CheckPoint", "Unlocked");
}

// Even this read writes a line, so the number and place of the reads are part of an expected
// timeline.
std::int32_t RigEndingEpisode::CollectedCount() const {
    Write("Keys", "CollectedCount", {{"count", std::to_string(collected)}});
    return collected;
}

// Saving empties the collected count, so a CollectedCount after it returns 0; one that needs the
// real number must come before. The door state is the one the test set and is not worked out from
// the keys.
DoorState RigEndingEpisode::Save() {
    Write("Keys", "Save", {{"doorState", EnumName(doorState)}});
    collected = 0;
    return doorState;
}

std::shared_ptr<Brask::Application::Keys::IKeysIssuer> RigEndingEpisode::CreateKeysIssuer(
    Brask::Application::Episodes::Configs::Base::EpisodeKind) {
    throw NotImplementedError();
}

bool RigEndingEpisode::IsTutorial() const {
    Write("Navigation", "IsTutorial", {{"value", Text(tutorial)}});
    return tutorial;
}

Brask::Application::Episodes::Playthrough::Playthrough RigPlaythrough::Playthrough() const {
    throw NotImplementedError();
}

// Keeps the kind besides logging it, so a test can check the final value as well as the line.
void RigPlaythrough::SetTeleported(Brask::Application::Episodes::Playthrough::TeleportKind kind) {
    Write("Playthrough", "SetTeleported", {{"kind", EnumName(kind)}});
    teleportKind = kind;
}

Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect RigPlaythrough::GetEpisodesToSelect() const {
    throw NotImplementedError();
}

void RigPlaythrough::GoToNextEpisode() {
    throw NotImplementedError();
}

Brask::Application::Episodes::Configs::Base::EpisodeKind RigPlaythrough::GetCurrentEpisodeKind() const {
    throw NotImplementedError();
}

namespace {

// A presenter for one teleportation kind; it shares the playthrough with the RigEnding that
// created it.
class RigTeleport : public virtual Brask::Application::ITeleportPresenter {
public:
    RigTeleport(std::shared_ptr<RigClock> clock, std::shared_ptr<RigPlaythrough> playthrough,
                Brask::Application::TeleportationKind kind)
        : _clock(std::move(clock)), _playthrough(std::move(playthrough)), _kind(kind) {}

    Async::Task<> TeleportAsync(bool bloody) override {
        Write("Teleport", "TeleportAsync", {{"kind", EnumName(_kind)}, {"bloody", Text(bloody)}});
        // Only a departure marks the playthrough; other kinds leave its value as it was. The field
        // is set directly, without SetTeleported, so no Playthrough line appears, and it changes
        // at the call, 500 ms before Done is written.
        if (_kind == Brask::Application::TeleportationKind::Departure) {
            _playthrough->teleportKind = bloody ? TeleportKind::Bloody : TeleportKind::Normal;
        }
        return _clock->After(500, "Teleport", "Done");
    }

private:
    std::shared_ptr<RigClock> _clock;
    std::shared_ptr<RigPlaythrough> _playthrough;
    Brask::Application::TeleportationKind _kind;
};

}  // namespace

// Each call makes a new presenter, but all of them share this object's clock and playthrough.
std::shared_ptr<Brask::Application::ITeleportPresenter> RigEnding::Create(
    Brask::Application::TeleportationKind teleportationKind) {
    return std::make_shared<RigTeleport>(_clock, _playthrough, teleportationKind);
}

Async::Task<> RigEnding::LoadNextEpisodeAsync() {
    return Load("LoadNextEpisodeAsync");
}

// Start and end lines are 1000 ms apart, whichever fade is asked for.
Async::Task<> RigEnding::Fade(const char* operation, const char* done) {
    Write("Fade", operation);
    return _clock->After(1000, "Fade", done);
}

// The line is written before the outcome is chosen, so a failed load is logged too. The failure
// travels in the returned task and surfaces when it is awaited, not at the call. A successful load
// is complete at once and writes no second line.
Async::Task<> RigEnding::Load(const char* operation) {
    Write("Scene", operation);
    if (failLoads) {
        return Async::FromException(std::make_exception_ptr(std::runtime_error("the scene is missing")));
    }
    return Async::CompletedTask();
}

// Uses the rig's clock, so the rig must exist already. A new RigEnding is made on each call and
// kept in `application`, where the test can reach the same object the scope uses.
void CheckPointFixture::AddServices(DI::ContainerBuilder& builder) {
    namespace App = Brask::Application;
    application = std::make_shared<RigEnding>(rig->clock, playthrough);
    builder.RegisterInstance(application)
        .As<App::Analytics::Episodes::IEpisodeAnalyticsLogger, Brask::Gameplay::UI::Fading::IFadingScreenController,
            App::ITeleportPresenterFactory, Brask::Scenes::Loaders::ISceneLoader>();
    // The lambdas capture the shared pointers themselves, not the fixture, so the functions keep
    // their targets alive and return the same object on every call.
    builder.RegisterValue<DI::Func<App::Episodes::Managers::INextEpisodeLoader>>(
        [application = application](DI::IResolver&) {
            return DI::Func<App::Episodes::Managers::INextEpisodeLoader>([application] { return application; });
        });
    // This is the playthrough also given to RigEnding above, so a departure's mark is visible to
    // whoever asks through this function.
    builder.RegisterValue<DI::Func<App::Episodes::Playthrough::IPlaythroughProvider>>(
        [playthrough = playthrough](DI::IResolver&) {
            return DI::Func<App::Episodes::Playthrough::IPlaythroughProvider>([playthrough] { return playthrough; });
        });
    // The logger can be reached directly or through this function, and both ways lead to the same
    // `application`.
    builder.RegisterValue<DI::Func<App::Analytics::Episodes::IEpisodeAnalyticsLogger>>(
        [application = application](DI::IResolver&) {
            return DI::Func<App::Analytics::Episodes::IEpisodeAnalyticsLogger>([application] { return application; });
        });
}

}  // namespace Kavu::Testing::Reactions
