#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/audio/providers/AudioSettingsProvider.h"
#include "app/progresses/audio/AudioSettingsProgress.h"
#include "app/ui/sliders/KavuSlider.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "scenes/safe_spaces/menus/settings/controllers/SettingsMenuController.h"
#include "scenes/safe_spaces/menus/settings/presenters/SettingsMenuPresenter.h"
#include "tests/scenes/safe_spaces/HubWidgetFixture.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Application::Audio::Providers::AudioSettingsProvider;
using Application::UI::Sliders::KavuSlider;

// Has to match the object name "Settings" given in SetUp. The trailing slash lets a button name
// follow directly: "Cancel" becomes "Level/Settings/Cancel".
constexpr std::string_view SettingsMenu = "Level/Settings/";

// Each test gets one controller, and its tests open that controller several times, so state left
// behind by an earlier opening would show up in a later one.
class SettingsMenuControllerTest : public Kavu::Testing::HubWidgetFixture {
protected:
    void SetUp() override {
        HubWidgetFixture::SetUp();
        const auto object = scene->CreateChild("Settings");
        AddScreen(*object);
        const auto reset = AddButton(*object, "Reset");
        const auto cancel = AddButton(*object, "Cancel");
        music = AddSlider(*object, "Music");
        sound = AddSlider(*object, "Sound");
        // The widgets are created first because the callback copies the finished pointers into the
        // controller's fields. It captures the locals by reference, so it is valid only while
        // SetUp is running.
        menu = object->AddComponent<Controllers::SettingsMenuController>([&](Controllers::SettingsMenuController& c) {
            c._resetProgressButton = reset;
            c._cancelButton = cancel;
            c._musicVolumeSlider = music;
            c._soundVolumeSlider = sound;
        });
    }

    // Puts both components on one object: the controller receives the KavuSlider, while the tests
    // move and read the engine slider beside it.
    static std::shared_ptr<KavuSlider> AddSlider(Eng::SceneObject& parent, const std::string& name) {
        const auto object = parent.CreateChild(name);
        object->AddComponent<Platform::UI::Slider>();
        return object->AddComponent<KavuSlider>();
    }
    // Both volumes are plain integers, so swapping them would still compile: music comes first, as
    // in Provider(30, 70). Each call makes a separate provider, which lets a test tell one
    // opening's volumes from another's.
    static std::shared_ptr<AudioSettingsProvider> Provider(std::int32_t musicVolume, std::int32_t soundVolume) {
        return std::make_shared<AudioSettingsProvider>(
            Application::Progresses::Audio::AudioSettingsProgress(musicVolume, soundVolume));
    }
    // Reads the engine slider, so it reports the position on show and not the provider's stored
    // volume. The slider must come from AddSlider, as the component lookup is dereferenced
    // unchecked.
    static float Value(const KavuSlider& slider) {
        return slider.SceneObject().FindComponent<Platform::UI::Slider>()->Value();
    }
    // The prefix is converted explicitly because a string_view cannot be joined to a string with +
    // here.
    static void Click(const std::string& button) { Eng::Input::Click(std::string(SettingsMenu) + button); }

    std::shared_ptr<KavuSlider> music;
    std::shared_ptr<KavuSlider> sound;
    std::shared_ptr<Controllers::SettingsMenuController> menu;
};

TEST_F(SettingsMenuControllerTest, EachButtonAnswersWithItsKindAndTheFirstClickWins) {
    const struct {
        std::vector<std::string> clicks;
        SettingsMenuItemKind answer;
    } rows[] = {
        {.clicks = {"Cancel"}, .answer = SettingsMenuItemKind::Cancel},
        {.clicks = {"Reset"}, .answer = SettingsMenuItemKind::ResetProgress},
        {.clicks = {"Reset", "Cancel"}, .answer = SettingsMenuItemKind::ResetProgress},
    };
    // In the last row both clicks land with no time run between them, so Reset has to settle the
    // answer at once for Cancel to be ignored.
    for (const auto& row : rows) {
        // Kept as a pending task and not awaited yet, since the clicks that complete it come
        // afterwards.
        const auto answer = menu->AwaitUserInputAsync(Provider(100, 100));
        RunFor(300);
        for (const auto& click : row.clicks) {
            Click(click);
        }
        EXPECT_EQ(Await(answer, 1000), row.answer) << row.clicks.front();
        // No time is run after Await, so the menu must be fully transparent by the time it
        // returns. The next row then opens the same menu again.
        EXPECT_EQ(Alpha(*menu), 0.0f);
    }
}

TEST_F(SettingsMenuControllerTest, TheSlidersShowTheStoredVolumesAndMoveTheVolumesOfTheCurrentOpeningOnly) {
    const auto first = Provider(30, 70);
    // Before the first opening a slider has nobody to write to.
    music->SceneObject().FindComponent<Platform::UI::Slider>()->SetValue(10.0f);
    const auto answer = menu->AwaitUserInputAsync(first);
    EXPECT_EQ(Value(*music), 30.0f);
    EXPECT_EQ(Value(*sound), 70.0f);
    // Still 30 and not 10: the move made before the opening was not kept for later, and showing
    // the stored volumes did not alter them.
    EXPECT_EQ(first->MusicVolume(), 30);

    music->SceneObject().FindComponent<Platform::UI::Slider>()->SetValue(0.0f);
    // The stored volume is a whole number and the fraction is dropped: 42.7 gives 42, where
    // rounding would give 43.
    sound->SceneObject().FindComponent<Platform::UI::Slider>()->SetValue(42.7f);
    EXPECT_EQ(first->MusicVolume(), 0);
    EXPECT_EQ(first->SoundVolume(), 42);
    RunFor(300);
    Click("Cancel");
    EXPECT_EQ(Await(answer, 1000), SettingsMenuItemKind::Cancel);
    // Volumes are written while the slider moves, and Cancel does not bring back the 30 the
    // opening began with.
    EXPECT_EQ(first->MusicVolume(), 0);

    const auto second = Provider(100, 100);
    const auto again = menu->AwaitUserInputAsync(second);
    EXPECT_EQ(Value(*music), 100.0f);
    // Were the slider still tied to the first opening, this move would also turn the first
    // provider's 0 into 55.
    music->SceneObject().FindComponent<Platform::UI::Slider>()->SetValue(55.0f);
    EXPECT_EQ(second->MusicVolume(), 55);
    EXPECT_EQ(first->MusicVolume(), 0);
    RunFor(300);
    Click("Cancel");
    Await(again, 1000);
}

// The presenter's collaborators, each recording its calls in one list.
struct Calls {
    std::vector<std::string> lines;
};

class MenuStandIn : public virtual Controllers::ISettingsMenuController, public virtual Eng::Managed {
public:
    MenuStandIn(std::shared_ptr<Calls> calls, SettingsMenuItemKind answer)
        : _calls(std::move(calls)), _answer(answer) {}
    // Answers at once with the kind it was given. Reading the volume through the provider it
    // receives shows which provider the presenter passed on.
    Platform::Async::Task<SettingsMenuItemKind> AwaitUserInputAsync(
        std::shared_ptr<Application::Audio::Providers::IAudioSettingsProvider> provider) override {
        _calls->lines.push_back("Menu music=" + std::to_string(provider->MusicVolume()));
        return Platform::Async::FromResult(_answer);
    }

private:
    std::shared_ptr<Calls> _calls;
    SettingsMenuItemKind _answer;
};

// Loading and setting aside throw, so a presenter that reached for them would fail the test
// instead of passing unnoticed.
class StorageStandIn : public virtual Application::Progresses::Storages::IProgressStorage, public virtual Eng::Managed {
public:
    explicit StorageStandIn(std::shared_ptr<Calls> calls) : _calls(std::move(calls)) {}
    Platform::Async::Task<std::shared_ptr<Application::Progresses::IGameProgress>> LoadAsync() override {
        throw std::logic_error("not used");
    }
    Platform::Async::Task<Application::Progresses::Storages::LoadedProgress> LoadFromAsync(
        Application::Progresses::Storages::ProgressSource) override {
        throw std::logic_error("not used");
    }
    Platform::Async::Task<std::vector<Application::Progresses::Storages::SetAsideFile>> SetAsideAsync(
        std::vector<Application::Progresses::Storages::ProgressSource>) override {
        throw std::logic_error("not used");
    }
    Platform::Async::Task<> SaveAsync(std::shared_ptr<Application::Progresses::IGameProgress>) override {
        // No row expects a save, so recording one is enough to make the lists differ.
        _calls->lines.push_back("Save");
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> DeleteAsync() override {
        _calls->lines.push_back("Delete");
        return Platform::Async::CompletedTask();
    }

private:
    std::shared_ptr<Calls> _calls;
};

class LauncherStandIn : public virtual Application::IApplicationLauncher, public virtual Eng::Managed {
public:
    explicit LauncherStandIn(std::shared_ptr<Calls> calls) : _calls(std::move(calls)) {}
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override {
        // Notes whether the token can be cancelled at all, which turns the presenter's choice of
        // token into part of the compared text.
        _calls->lines.push_back(std::string("Start cancellable=") + (token.CanBeCanceled() ? "yes" : "no"));
        return Platform::Async::CompletedTask();
    }

private:
    std::shared_ptr<Calls> _calls;
};

TEST(SettingsMenuPresenterTest, OnlyAResetDeletesTheProgressAndThenStartsTheLauncherWithoutCancellation) {
    const struct {
        SettingsMenuItemKind answer;
        std::vector<std::string> calls;
    } rows[] = {
        {.answer = SettingsMenuItemKind::Cancel, .calls = {"Menu music=60"}},
        {.answer = SettingsMenuItemKind::ResetProgress, .calls = {"Menu music=60", "Delete", "Start cancellable=no"}},
    };
    for (const auto& row : rows) {
        const auto calls = std::make_shared<Calls>();
        // The two volumes differ, so a mix-up would show as "Menu music=100" instead of 60.
        const auto audio =
            std::make_shared<AudioSettingsProvider>(Application::Progresses::Audio::AudioSettingsProgress(60, 100));
        Presenters::SettingsMenuPresenter presenter(
            std::make_shared<MenuStandIn>(calls, row.answer), std::make_shared<StorageStandIn>(calls),
            std::make_shared<LauncherStandIn>(calls),
            Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider>([audio] { return audio; }));
        const auto shown = presenter.ShowAsync();
        ASSERT_TRUE(shown.IsCompleted());
        shown.Result();
        EXPECT_EQ(calls->lines, row.calls);
    }
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings
