#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

// The saw in the player's hand.
struct ISawController {
    virtual ~ISawController() = default;

    // Lets the saw go: it leaves the character for the root of its hierarchy where it is, and falls.
    virtual void Disarm() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
