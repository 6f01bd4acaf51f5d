#pragma once

namespace Kavu::Content::Scenes {

// The six game scenes, each loaded by name. Until their content is written a scene holds one empty root object.
void RegisterGameScenes();

}  // namespace Kavu::Content::Scenes
