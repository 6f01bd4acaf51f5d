#pragma once

#include <memory>

namespace Kavu::Platform::Engine {
class SceneObject;
}

namespace Kavu::Brask::SafeSpaces::TvSets {
class TvSetController;
}

namespace Kavu::Content::SafeSpaces {

// The hub's TV set under `hub`: its audio source, tap zone, screen, light, knob sound and one station per kind,
// the story stations with their looped sounds. The hub's scope, whose TV installer registers the set's parts, is
// the hub scene's to add.
std::shared_ptr<Brask::SafeSpaces::TvSets::TvSetController> AddTvSet(Platform::Engine::SceneObject& hub);

}  // namespace Kavu::Content::SafeSpaces
