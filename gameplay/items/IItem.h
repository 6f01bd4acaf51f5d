#pragma once

namespace Kavu::Brask::Gameplay::Items {

// A live path item. Its members arrive with the item core; the setups only hand it back from their spawner.
template <class T = void>
struct IItem;

template <>
struct IItem<void> {
    virtual ~IItem() = default;
};

}  // namespace Kavu::Brask::Gameplay::Items
