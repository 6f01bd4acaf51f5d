/*
 * Checks that AudioSource tracks playback by engine time and records what it does in the engine's
 * event log. The fixture puts one source on Level/Speaker, the path the logged events carry, and
 * offers a 0.3 s clip. Tests start playback, advance frames or milliseconds, then compare the
 * playing state with the log.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Audio = Kavu::Platform::Audio;
namespace Eng = Kavu::Platform::Engine;

class AudioSourceTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = Engine().CreateScene("Level")->CreateChild("Speaker")->AddComponent<Audio::AudioSource>();
    }

    std::shared_ptr<Audio::AudioSource> source;
    std::shared_ptr<const Audio::AudioClip> shortClip =
        std::make_shared<Audio::AudioClip>(Audio::AudioClip{"Hit", 0.3f});
};

TEST_F(AudioSourceTest, OneShotEndsInTheLateStepOfTheFrameThatReachesItsLength) {
    // Starting at 20 ms rather than zero shows that the length counts from Play: 20 ms + 300 ms
    // gives the end at 320 ms.
    RunFrames(2);
    source->SetClip(shortClip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    int changes = 0;
    // Subscribed after Play, so the single change counted is the end of the clip.
    source->PlaybackChanged().Subscribe([&] { ++changes; });

    // 29 frames of 10 ms make 290 ms, one frame short of the clip.
    RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(changes, 1);
    ExpectSequence({{"audio", "Level/Speaker", "Play", {{"clip", "Hit"}, {"loop", "False"}}},
                    {"audio", "Level/Speaker", "Ended", {{"clip", "Hit"}}}});
    ASSERT_EQ(Engine().Events().Find({"audio", "", "Ended", {}}).size(), 1u);
    EXPECT_EQ(Engine().Events().Find({"audio", "", "Ended", {}})[0]->timeUs, 320000);
}

TEST_F(AudioSourceTest, LoopingPlayStopsOnlyWhenToldAndARestartCountsFromItsCall) {
    source->SetClip(shortClip);
    source->SetLoop(true);
    source->Play();
    // Over three clip lengths, so a source that ignored the loop flag would have ended.
    RunFor(1000);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), shortClip);

    source->SetLoop(false);
    source->Play();
    RunFor(200);
    source->Play();
    // 400 ms after the first Play but 200 ms after the second, so it still plays only if the
    // restart reset the count.
    RunFor(200);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(100);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesAreRecorded) {
    source->SetVolume(0.35f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.35f);
    ExpectLogged({"audio", "Level/Speaker", "SetVolume", {{"volume", "0.35"}}});
}

}  // namespace
