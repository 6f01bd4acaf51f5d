#pragma once

namespace Kavu::Content::Scenes {

// Object paths the host and the integration tests press or look for. The exception handler keeps the scope's
// object across scene loads, so its path has no scene part.
inline constexpr const char* ReplayButtonPath = "ApplicationScope/FatalErrorScreen/ReplayButton";

void RegisterApplicationScene();

}  // namespace Kavu::Content::Scenes
