#pragma once

namespace Kavu::Brask::Scenes::Parameters {

// The marker of records handed to a scene.
struct ISceneParameters {
    virtual ~ISceneParameters() = default;
};

}  // namespace Kavu::Brask::Scenes::Parameters
