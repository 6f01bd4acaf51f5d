#pragma once

#include "platform/engine/Component.h"

namespace Kavu::Brask::Core::DI::Components {

// The common base of the system's scene components (controllers, views, presenters).
class KavuComponent : public Platform::Engine::Component {};

}  // namespace Kavu::Brask::Core::DI::Components
