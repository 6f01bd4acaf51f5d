/*
 * Checks the volume settings object that is created from saved progress, and the static holder
 * through which the rest of the audio code reaches it. The provider takes its starting values from
 * the progress and raises an event per set; the holder must be given a provider before it can be
 * read.
 */
#include "app/audio/providers/AudioSettingsProvider.h"

#include <gtest/gtest.h>

#include "app/audio/providers/factories/AudioSettingsProviderFactory.h"
#include "app/progresses/audio/AudioSettingsProgress.h"

namespace {

namespace Providers = Kavu::Brask::Application::Audio::Providers;

TEST(AudioSettingsProviderTest, CopiesTheProgressAndRaisesOnEverySetEvenWithoutChange) {
    const Kavu::Brask::Application::Progresses::Audio::AudioSettingsProgress progress(100, 60);
    const auto provider = Providers::Factories::AudioSettingsProviderFactory().Create(progress);
    int music = 0;
    int sound = 0;
    provider->MusicVolumeChanged().Subscribe([&music] { ++music; });
    provider->SoundVolumeChanged().Subscribe([&sound] { ++sound; });

    // The sound volume is already 60, yet its event must still be raised: subscribers are told of
    // sets, not of differences.
    provider->SetSoundVolume(60);
    provider->SetMusicVolume(35);
    EXPECT_EQ(provider->MusicVolume(), 35);
    EXPECT_EQ(provider->SoundVolume(), 60);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(sound, 1);
    // The provider works on its own copy, so the progress keeps the 100 it was built with.
    EXPECT_EQ(progress.MusicVolume(), 100);
}

}  // namespace

#include "app/audio/providers/AudioSettings.h"
#include "core/utils/logs/KavuException.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioSettingsTest : public Kavu::Testing::EngineFixture {};

TEST_F(AudioSettingsTest, HoldsTheProviderTheLauncherSetsAndRefusesToBeReadEmpty) {
    // This read has to come before any provider is installed, because the holder is static and
    // would return one that was set earlier.
    try {
        Providers::AudioSettings::Instance();
        FAIL();
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "AudioSettingsProvider is not set");
    }
    const auto provider = std::make_shared<Providers::AudioSettingsProvider>(
        Kavu::Brask::Application::Progresses::Audio::AudioSettingsProgress(100, 100));
    Providers::AudioSettings::SetAudioSettingsProvider(provider);
    EXPECT_EQ(Providers::AudioSettings::Instance(), provider);
}

}  // namespace
