/*
 * Exercises the controller that drives an audio source: its volume follows the shared settings,
 * its play tasks end with the clip, a stop or destruction, and a busy source refuses another clip.
 * Speakers are built in the fixture's scene, and the results are read from the AudioSource beside
 * the controller or from the engine's event log. The last test covers the controllers that look up
 * a clip by kind and play it through a speaker on the same object.
 */
#include "app/audio/KavuAudioSourceController.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/audio/controllers/AudioItemController.h"
#include "app/audio/music/MusicController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "platform/async/Task.h"
#include "platform/engine/Errors.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Music = Kavu::Brask::Application::Audio::Music;
namespace Teleport = Kavu::Brask::Application::Audio::Sounds::Kinds::Teleport;
using Kavu::Brask::Application::Audio::KavuAudioSourceController;
using Kavu::Brask::Application::Audio::Controllers::AudioItemController;
using Kavu::Platform::Audio::AudioSource;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

class KavuAudioSourceControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    std::shared_ptr<KavuAudioSourceController> Speaker(const std::string& name, AudioKind kind = AudioKind::Sound) {
        return AddSpeaker(*scene->CreateChild(name), kind);
    }
    // Works for any component that shares its scene object with the source, so the keyed
    // controllers can be passed as well as the speaker.
    static AudioSource& SourceOf(const Eng::Component& controller) {
        return *controller.SceneObject().FindComponent<AudioSource>();
    }

    // The lengths matter: the one-shot is timed to its exact end, while the theme is short enough
    // to loop more than once during a test.
    Clip shot = MakeClip("Shot", 0.3f);
    Clip theme = MakeClip("Theme", 2.0f);
};

TEST_F(KavuAudioSourceControllerTest, VolumesFollowTheirOwnSettingOnly) {
    const auto music = Speaker("Music", AudioKind::Music);
    const auto otherMusic = Speaker("Ambience", AudioKind::Music);
    const auto sound = Speaker("Sound");
    EXPECT_FLOAT_EQ(SourceOf(*music).Volume(), 0.5f);
    EXPECT_FLOAT_EQ(SourceOf(*sound).Volume(), 0.8f);

    // Settings are whole percentages and source volumes are fractions, so 35 becomes 0.35 on both
    // music speakers and leaves the sound speaker alone.
    settings->SetMusicVolume(35);
    EXPECT_FLOAT_EQ(SourceOf(*music).Volume(), 0.35f);
    EXPECT_FLOAT_EQ(SourceOf(*otherMusic).Volume(), 0.35f);
    EXPECT_FLOAT_EQ(SourceOf(*sound).Volume(), 0.8f);

    settings->SetSoundVolume(100);
    settings->SetSoundVolume(0);
    EXPECT_FLOAT_EQ(SourceOf(*sound).Volume(), 0.0f);
    EXPECT_FLOAT_EQ(SourceOf(*music).Volume(), 0.35f);
}

TEST_F(KavuAudioSourceControllerTest, WakingWithoutSettingsFailsWithTheirMessage) {
    // The provider is removed before the speaker is added, because the settings are needed as soon
    // as it wakes. The failure shows up as a logged error, not as an exception from Speaker.
    Kavu::Brask::Application::Audio::Providers::AudioSettings::SetAudioSettingsProvider(nullptr);
    Speaker("Lonely");
    ExpectErrorLine("AudioSettingsProvider is not set");
}

TEST_F(KavuAudioSourceControllerTest, PlayAsyncOfAOneShotEndsWithTheClipAndOfALoopOnlyWhenStopped) {
    const auto speaker = Speaker("Speaker");
    const auto oneShot = speaker->PlayAsync(shot, false);
    Await(oneShot);
    // The clip lasts 0.3 s and the clock counts microseconds, so the wait ends at exactly 300000.
    EXPECT_EQ(Engine().NowUs(), 300000);

    const auto loop = speaker->PlayAsync(theme, true);
    // This runs well past the two-second clip, so a loop that finished with its clip would be
    // caught.
    RunFor(5000);
    EXPECT_FALSE(loop.IsCompleted());
    speaker->Stop();
    // Stopping counts as a normal end of the wait, not a cancellation, and the source keeps its
    // clip.
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
    EXPECT_EQ(SourceOf(*speaker).Clip(), theme);
}

TEST_F(KavuAudioSourceControllerTest, ABusySourceRefusesASecondPlayAndNamesBothClips) {
    const auto speaker = Speaker("Speaker");
    speaker->Play(theme, true);
    // The refusal comes before anything is changed, so the first clip stays on the source; the
    // data carries both clips in the engine's "name (type)" form.
    const auto data = ExpectKavuException([&] { speaker->Play(shot, false); }, "Audio source is already playing",
                                          {"currentAudioClip", "newAudioClip"});
    EXPECT_EQ(DataValue(data, "currentAudioClip"), "Theme (AudioClip)");
    EXPECT_EQ(DataValue(data, "newAudioClip"), "Shot (AudioClip)");
    EXPECT_EQ(SourceOf(*speaker).Clip(), theme);
}

TEST_F(KavuAudioSourceControllerTest, ContinueOrStopAndPlayKeepsTheSameClipAndReplacesAnother) {
    const auto speaker = Speaker("Speaker");
    const auto first = speaker->PlayAsync(theme, true);
    RunFor(500);
    // Limits the next search to what is logged from here on, which leaves out the Play event of
    // the first call.
    const auto mark = Engine().Events().Mark();
    speaker->ContinueOrStopAndPlay(theme, true);
    // Asking for the clip that is already playing must not touch the source, and the first
    // caller's wait goes on.
    EXPECT_TRUE(Engine().Events().Find({"audio", "", "", {}}, mark).empty());
    EXPECT_FALSE(first.IsCompleted());

    speaker->ContinueOrStopAndPlay(shot, false);
    // Replacing the clip completes the earlier wait successfully, just as Stop does.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(SourceOf(*speaker).Clip(), shot);
    EXPECT_TRUE(SourceOf(*speaker).IsPlaying());
    ExpectSequence({{"audio", "Level/Speaker", "Stop", {{"clip", "Theme"}}},
                    {"audio", "Level/Speaker", "Play", {{"clip", "Shot"}}}});
}

TEST_F(KavuAudioSourceControllerTest, DestroyingTheSpeakerCancelsItsWaitsAndLeavesTheSettingsClean) {
    const auto speaker = Speaker("Speaker", AudioKind::Music);
    const auto play = speaker->PlayAsync(theme, true);
    // A restart installs new settings while the speaker lives; it must still let go of the ones it followed.
    const auto replacement = NewSettings(10, 10);
    Kavu::Brask::Application::Audio::Providers::AudioSettings::SetAudioSettingsProvider(replacement);
    Eng::Destroy(speaker->SceneObjectPtr());
    // Destruction takes effect with the frame, so one has to run before the results are read.
    RunFrames(1);
    EXPECT_TRUE(play.IsCanceled());
    EXPECT_FALSE(settings->MusicVolumeChanged().HasSubscribers());
    // Raising the old event once more shows that nothing of the destroyed speaker is still called.
    settings->SetMusicVolume(20);
}

TEST_F(KavuAudioSourceControllerTest, KeyedControllersPlayTheLastConfiguredClipAndRefuseMissingOnes) {
    const auto object = scene->CreateChild("Jukebox");
    AddSpeaker(*object, AudioKind::Music);
    const auto music = object->AddComponent<Music::MusicController>([&](Music::MusicController& c) {
        // SafeSpace appears twice and the later entry wins. The null clip for GameOver is accepted
        // here and refused when it is asked for.
        c._audioItemControllers = {{Music::MusicKind::SafeSpace, shot},
                                   {Music::MusicKind::GameOver, nullptr},
                                   {Music::MusicKind::SafeSpace, theme}};
    });
    const auto played = music->PlayAsync(Music::MusicKind::SafeSpace, false);
    EXPECT_EQ(SourceOf(*music).Clip(), theme);
    music->Stop();
    EXPECT_TRUE(played.IsCompletedSuccessfully());

    // A kind with no entry and a kind with a null clip fail with different messages, and both name
    // the kind.
    auto data = ExpectKavuException([&] { music->PlayAsync(Music::MusicKind::Cutscene, false).Forget(); },
                                    "Audio clip for kind not found", {"kind"});
    EXPECT_EQ(DataValue(data, "kind"), "Cutscene");
    data = ExpectKavuException([&] { music->PlayAsync(Music::MusicKind::GameOver, false).Forget(); },
                               "Audio clip is null", {"kind"});
    EXPECT_EQ(DataValue(data, "kind"), "GameOver");

    const auto teleportObject = scene->CreateChild("Teleport");
    AddSpeaker(*teleportObject);
    const auto teleport =
        teleportObject->AddComponent<Teleport::TeleportSoundController>([&](Teleport::TeleportSoundController& c) {
            c._audioItemControllers = {{Teleport::TeleportSoundKind::Teleport, shot}};
        });
    // Completes when the 0.3 s clip ends, so a keyed controller passes on the wait of its speaker.
    Await(teleport->PlayAsync(Teleport::TeleportSoundKind::Teleport, false));
}

}  // namespace
