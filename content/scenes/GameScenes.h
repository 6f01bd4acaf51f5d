#pragma once

namespace Kavu::Content::Scenes {

// The six game scenes, each loaded by name. Until their content is written each holds one empty root object;
// the hub's (BuildSafeSpaceScene) takes its name once the hub's own flow exists.
void RegisterGameScenes();

}  // namespace Kavu::Content::Scenes
