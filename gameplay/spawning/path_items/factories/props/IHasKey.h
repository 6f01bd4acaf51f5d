#pragma once

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props {

// Parameters of an item that may hide a key.
struct IHasKey {
    virtual ~IHasKey() = default;

    virtual bool HasKey() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props
