#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Collisions {

// A marker without members.
struct ICollisionTriggerSwitcher {
    virtual ~ICollisionTriggerSwitcher() = default;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Collisions
