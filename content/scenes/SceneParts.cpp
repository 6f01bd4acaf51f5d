/*
 * Builds the small pieces that scene builders combine, each returning the controller its caller
 * wires into other components. The button is assembled from the other two, and every piece adds
 * its platform component before the controller that goes with it.
 */
#include "content/scenes/SceneParts.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Content::Scenes {

namespace App = Kavu::Brask::Application;

// Works on the given object and makes no child, so call it once per object; a second call would
// ask for another source and controller.
std::shared_ptr<App::Audio::KavuAudioSourceController> AddSpeaker(Platform::Engine::SceneObject& object,
                                                                  App::Audio::Providers::AudioKind kind) {
    object.AddComponent<Platform::Audio::AudioSource>();
    return object.AddComponent<App::Audio::KavuAudioSourceController>(
        [kind](App::Audio::KavuAudioSourceController& source) { source._audioKind = kind; });
}

std::shared_ptr<App::UI::Texts::KavuTextController> AddTextController(Platform::Engine::SceneObject& parent,
                                                                      const std::string& name) {
    const auto label = parent.CreateChild(name);
    label->AddComponent<Platform::UI::TextLabel>();
    return label->AddComponent<App::UI::Texts::KavuTextController>();
}

std::shared_ptr<App::UI::Buttons::KavuButtonController> AddButton(Platform::Engine::SceneObject& parent,
                                                                  const std::string& name, bool caption) {
    const auto object = parent.CreateChild(name);
    const auto button = object->AddComponent<Platform::UI::Button>();
    AddSpeaker(*object, App::Audio::Providers::AudioKind::Sound);
    // Without a caption no child is made and `_text` stays null, so code that uses it must allow
    // for that.
    const auto text = caption ? AddTextController(*object, "Caption") : nullptr;
    return object->AddComponent<App::UI::Buttons::KavuButtonController>(
        [&](App::UI::Buttons::KavuButtonController& controller) {
            controller._button = button;
            controller._text = text;
            controller._clickSound = Items::Clip("Click", Items::Blip);
        });
}

}  // namespace Kavu::Content::Scenes
