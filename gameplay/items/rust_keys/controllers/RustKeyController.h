#pragma once

#include "core/di/KavuComponent.h"
#include "gameplay/items/rust_keys/controllers/IRustKeyController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers {

// Shows and hides its own object, the key.
class RustKeyController : public Core::DI::Components::KavuComponent, public virtual IRustKeyController {
public:
    using Interfaces = Platform::DI::List<IRustKeyController>;

    void Hide() override;
    void Show() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers
