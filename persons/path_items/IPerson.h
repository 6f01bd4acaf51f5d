#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// The person facade; its members arrive with the person model.
struct IPerson;

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
