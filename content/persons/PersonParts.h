#pragma once

#include "platform/engine/SceneObject.h"

namespace Kavu::Content::Persons {

// The impact effects at a person's head, legs and body, and the component that shows them, on `root`.
void AddHitEffects(Platform::Engine::SceneObject& root);

}  // namespace Kavu::Content::Persons
