#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "tests/support/FakeLog.h"

// Fakes of what the story scenes and the TV set drive. Each records `fake <subject> <verb>` on the event log, so
// that a test reads what happened when as one timeline.
namespace Kavu::Testing::StoryFakes {

using FakeLog::Record;
using FakeLog::Timeline;

[[noreturn]] inline void Unused() {
    throw Platform::Engine::NotImplementedError();
}

// Fades over 1000 ms, as the scene's cover does.
class FadingScreen : public virtual Brask::Gameplay::UI::Fading::IFadingScreenController,
                     public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> ShowAsync() override { return Fade("Show"); }
    Platform::Async::Task<> HideAsync() override { return Fade("Hide"); }

private:
    static Platform::Async::Task<> Fade(std::string verb) {
        Record("Fade", verb);
        co_await Platform::Async::Delay(1000);
    }
};

// A scene switch takes one frame; `onLoad` runs at the call, where the real switch unloads the scene it leaves.
class SceneLoader : public virtual Brask::Scenes::Loaders::ISceneLoader, public virtual Platform::Engine::Managed {
public:
    std::function<void()> onLoad;

    Platform::Async::Task<> LoadSafeSpaceAsync() override { return Load("SafeSpace"); }
    Platform::Async::Task<> LoadCutsceneAsync() override { return Load("Cutscene"); }
    Platform::Async::Task<> LoadGameplayAsync() override { Unused(); }
    Platform::Async::Task<> LoadHorrorGameplayAsync() override { Unused(); }
    Platform::Async::Task<> LoadIndustrialGameplayAsync() override { Unused(); }
    Platform::Async::Task<> LoadHospitalStreetAsync() override { Unused(); }
    Platform::Async::Task<> UnloadSceneAsync() override { Unused(); }

private:
    Platform::Async::Task<> Load(const std::string& scene) {
        Record("SceneLoader", "Load" + scene);
        if (onLoad) {
            onLoad();
        }
        return Platform::Async::NextFrame();
    }
};

// Answers the playthrough and records the teleport kind it is given.
class PlaythroughProvider : public virtual Brask::Application::Episodes::Playthrough::IPlaythroughProvider,
                            public virtual Platform::Engine::Managed {
public:
    using PlaythroughKind = Brask::Application::Episodes::Playthrough::Playthrough;
    using TeleportKindType = Brask::Application::Episodes::Playthrough::TeleportKind;

    PlaythroughKind current = PlaythroughKind::None;

    PlaythroughKind Playthrough() const override { return current; }
    TeleportKindType TeleportKind() const override { return {}; }
    void SetTeleported(TeleportKindType teleportKind) override {
        Record("Playthrough", "SetTeleported", {{"kind", Platform::Text::EnumName(teleportKind)}});
    }
    Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const override { Unused(); }
    void GoToNextEpisode() override { Unused(); }
    Brask::Application::Episodes::Configs::Base::EpisodeKind GetCurrentEpisodeKind() const override { Unused(); }
    bool IsNoKeysMode(Brask::Application::Episodes::Configs::Base::EpisodeKind) const override { Unused(); }
};

// Registers a reader of `playthrough` as the application publishes it: the reader holds it weakly.
inline void RegisterPlaythroughReader(Platform::DI::ContainerBuilder& builder,
                                      const std::shared_ptr<PlaythroughProvider>& playthrough) {
    using Reader = Platform::DI::Func<Brask::Application::Episodes::Playthrough::IPlaythroughProvider>;
    std::weak_ptr<PlaythroughProvider> weak = playthrough;
    builder.RegisterValue<Reader>([weak](Platform::DI::IResolver&) {
        return Reader([weak]() -> std::shared_ptr<Brask::Application::Episodes::Playthrough::IPlaythroughProvider> {
            return weak.lock();
        });
    });
}

}  // namespace Kavu::Testing::StoryFakes
