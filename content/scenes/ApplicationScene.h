#pragma once

namespace Kavu::Content::Scenes {

// Object paths the host and the integration tests press or look for.
inline constexpr const char* ReplayButtonPath = "ApplicationScene/ApplicationScope/FatalErrorScreen/ReplayButton";

void RegisterApplicationScene();

}  // namespace Kavu::Content::Scenes
