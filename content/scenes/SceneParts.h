#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "app/audio/providers/AudioKind.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/texts/KavuTextController.h"
#include "content/items/ItemParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"

// The pieces the game scenes share: speakers, kind-keyed sound controllers and their clips, buttons.
namespace Kavu::Content::Scenes {

// A clip of one kind of a sound controller, named after the kind.
template <class TKind>
struct ClipRow {
    TKind kind;
    float seconds;
};

std::shared_ptr<Brask::Application::Audio::KavuAudioSourceController> AddSpeaker(
    Platform::Engine::SceneObject& object, Brask::Application::Audio::Providers::AudioKind kind);

template <class TController, class TKind>
void AddSoundController(Platform::Engine::SceneObject& parent, const std::string& name,
                        const std::vector<ClipRow<TKind>>& rows,
                        Brask::Application::Audio::Providers::AudioKind audioKind =
                            Brask::Application::Audio::Providers::AudioKind::Sound) {
    const auto object = parent.CreateChild(name);
    AddSpeaker(*object, audioKind);
    object->AddComponent<TController>([&](TController& controller) {
        for (const auto& row : rows) {
            controller._audioItemControllers.emplace_back(row.kind,
                                                          Items::Clip(Platform::Text::EnumName(row.kind), row.seconds));
        }
    });
}

// A label of the text table on a child of `parent`.
std::shared_ptr<Brask::Application::UI::Texts::KavuTextController> AddTextController(
    Platform::Engine::SceneObject& parent, const std::string& name);

// A button with its speaker and click sound; with `caption`, a caption child its text is written into.
std::shared_ptr<Brask::Application::UI::Buttons::KavuButtonController> AddButton(Platform::Engine::SceneObject& parent,
                                                                                 const std::string& name,
                                                                                 bool caption = false);

}  // namespace Kavu::Content::Scenes
