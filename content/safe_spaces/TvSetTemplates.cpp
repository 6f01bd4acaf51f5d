/*
 * Builds a television as a child of a hub object: speaker, pressable box, light and screen, all
 * handed to one TvSetController, which AddTvSet returns. What can be watched comes from a constant
 * table, and Station turns each row into a station with a video and perhaps a sound.
 */
#include "content/safe_spaces/TvSetTemplates.h"

#include <string>

#include "content/items/ItemParts.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/text/Enum.h"
#include "platform/ui/VideoPlayer.h"
#include "scenes/safe_spaces/tv_sets/TvSetController.h"
#include "timing/input/controllers/ItemUserInputController.h"

namespace Kavu::Content::SafeSpaces {

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Tv = Kavu::Brask::SafeSpaces::TvSets;
using Tv::TvStationKind;

// A station as the scene sets it; a sound of 0 s means the station is silent.
struct StationRow {
    TvStationKind kind;
    float soundSeconds;
};

// The rows are added to the controller in this order, so None sits at index 0. A new station needs
// only a new row here, with assets named after its enumerator.
constexpr StationRow Stations[] = {
    {.kind = TvStationKind::None, .soundSeconds = 0.0f},
    {.kind = TvStationKind::Ads, .soundSeconds = 0.0f},
    {.kind = TvStationKind::GirlSit, .soundSeconds = 8.0f},
    {.kind = TvStationKind::GiantLook, .soundSeconds = 8.0f},
    {.kind = TvStationKind::PlayerWakeUp, .soundSeconds = 8.0f},
};

// Asset names derive from the kind: GirlSit at 8 s gives "GirlSitVideo" and "GirlSitSound". Ads at
// 0 s gives "AdsVideo" and a null sound, so users of a station must check `sound`. None is treated
// like the rest and also gets a video clip.
Tv::TvStation Station(const StationRow& row) {
    const auto name = Platform::Text::EnumName(row.kind);
    return {.tvStationKind = row.kind,
            .tvStationVideo = std::make_shared<Platform::UI::VideoClip>(Platform::UI::VideoClip{name + "Video"}),
            .sound = row.soundSeconds > 0.0f ? Items::Clip(name + "Sound", row.soundSeconds) : nullptr};
}

}  // namespace

std::shared_ptr<Tv::TvSetController> AddTvSet(Eng::SceneObject& hub) {
    const auto set = hub.CreateChild("TvSet");
    Items::AddSpeaker(*set);
    // A trigger: taps press it, nothing collides with it.
    const auto collider = set->AddComponent<Platform::Physics::BoxCollider>();
    collider->SetSize(Eng::Vector3{1.0f, 0.8f, 0.5f});
    collider->SetIsTrigger(true);
    const auto taps = set->AddComponent<Brask::Gameplay::Timings::Input::Controllers::ItemUserInputController>();
    const auto light = set->CreateChild("Light")->AddComponent<Eng::Light>();
    const auto screen = set->CreateChild("Screen")->AddComponent<Platform::UI::VideoPlayer>();
    return set->AddComponent<Tv::TvSetController>([&](Tv::TvSetController& controller) {
        // Appends rather than replaces, so the five stations follow whatever the controller's list
        // already holds.
        for (const auto& row : Stations) {
            controller.tvStations.push_back(Station(row));
        }
        controller.light = light;
        controller.videoPlayer = screen;
        controller.userInputController = taps;
        controller.knobSound = Items::Clip("Knob", 0.3f);
    });
}

}  // namespace Kavu::Content::SafeSpaces
