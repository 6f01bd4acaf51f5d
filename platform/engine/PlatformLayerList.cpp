#include "platform/animation/AnimationLayer.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/cameras/CameraBrains.h"
#include "platform/engine/PlatformLayers.h"
#include "platform/files/FileFaults.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenes/ResourceRegistry.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/sdk/SdkServices.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ClickRouting.h"
#include "platform/ui/VideoPlayback.h"

namespace Kavu::Platform::Engine {

// The one place that decides which layers exist and in which order a phase runs them. A new layer is one line here
// and its work in its own file; its per-frame pass goes over the component index.
void InstallPlatformLayers(PlatformLayers& layers) {
    // Engine-lifetime services, in no phase.
    layers.Install<Scenes::SceneRegistry>();
    layers.Install<Scenes::ResourceRegistry>();
    layers.Install<Files::FileFaults>();
    layers.Install<Sdk::SdkSettings>();
    layers.Install<Sdk::SdkServices>();
    // Input phase: routes of scripted input.
    layers.Install<UI::ClickRouting>();
    // Physics phase: bodies move, collision enters are delivered; it also routes collider presses.
    layers.Install<Physics::PhysicsWorld>(FramePhase::Physics);
    // Update phase (d): tweens, in creation order.
    layers.Install<Tween::TweenRunner>(FramePhase::Tweens);
    // Animation phase: enabled animators of active objects, pre-order.
    layers.Install<Animation::AnimationLayer>(FramePhase::Animation);
    // Late phase: camera brains choose and blend, then audio sources advance and stop, then video players finish
    // preparing.
    layers.Install<Cameras::CameraBrains>(FramePhase::Late);
    layers.Install<Audio::AudioPlayback>(FramePhase::Late);
    layers.Install<UI::VideoPlayback>(FramePhase::Late);
}

}  // namespace Kavu::Platform::Engine
