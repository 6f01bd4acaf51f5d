#pragma once

namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers {

// The rusty key that a broken prop reveals.
struct IRustKeyController {
    virtual ~IRustKeyController() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::RustKeys::Controllers
