/*
 * Gives widget tests an engine with audio settings installed and an open scene named Level. SetUp
 * prepares both, and the static helpers then build clips and put speakers on objects of the test's
 * choice.
 */
#pragma once

#include <memory>
#include <string>

#include "app/audio/KavuAudioSourceController.h"
#include "app/audio/providers/AudioSettings.h"
#include "app/audio/providers/AudioSettingsProvider.h"
#include "app/progresses/audio/AudioSettingsProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {

// An engine with the volume settings installed (music 50, sound 80), as the launcher leaves them before the first
// game scene, and helpers that build speakers and clips.
class WidgetFixture : public EngineFixture {
protected:
    using AudioKind = Brask::Application::Audio::Providers::AudioKind;
    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    void SetUp() override {
        EngineFixture::SetUp();
        settings = NewSettings(50, 80);
        // The provider goes in through a static setter, so it is shared state outside the fixture.
        // Each SetUp replaces it, which keeps volumes changed by one test out of the next.
        Brask::Application::Audio::Providers::AudioSettings::SetAudioSettingsProvider(settings);
        scene = Engine().CreateScene("Level");
    }

    static std::shared_ptr<Brask::Application::Audio::Providers::AudioSettingsProvider> NewSettings(int music,
                                                                                                    int sound) {
        // Both volumes are plain ints, so their order matters: music first, then sound.
        return std::make_shared<Brask::Application::Audio::Providers::AudioSettingsProvider>(
            Brask::Application::Progresses::Audio::AudioSettingsProgress(music, sound));
    }

    static Clip MakeClip(std::string name, float seconds) {
        return std::make_shared<Platform::Audio::AudioClip>(Platform::Audio::AudioClip{std::move(name), seconds});
    }

    // An engine audio source with its controller, on `object`.
    static std::shared_ptr<Brask::Application::Audio::KavuAudioSourceController> AddSpeaker(
        Platform::Engine::SceneObject& object, AudioKind kind = AudioKind::Sound) {
        // The source is added first, so it is already on the object when the controller is
        // created.
        object.AddComponent<Platform::Audio::AudioSource>();
        // The kind is set inside AddComponent's callback, so callers receive a controller that is
        // already configured.
        return object.AddComponent<Brask::Application::Audio::KavuAudioSourceController>(
            [kind](Brask::Application::Audio::KavuAudioSourceController& c) { c._audioKind = kind; });
    }

    // The same provider that SetUp installed, which lets a test reach the volumes in force.
    std::shared_ptr<Brask::Application::Audio::Providers::AudioSettingsProvider> settings;
    std::shared_ptr<Platform::Engine::Scene> scene;
};

}  // namespace Kavu::Testing
