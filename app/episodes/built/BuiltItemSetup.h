#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Application::Episodes::Built {

// One entry of a built path: a setup at its absolute distance.
class BuiltItemSetup {
public:
    BuiltItemSetup(std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup> itemSetup, std::int32_t index,
                   float distance)
        : _itemSetup(std::move(itemSetup)), _index(index), _distance(distance) {}

    const std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup>& ItemSetup() const { return _itemSetup; }
    std::int32_t Index() const { return _index; }
    float Distance() const { return _distance; }

    // "[<index>]<spawner key>: <distance> / <ground level>".
    std::string ToString() const {
        // Through fmt: g++ 12 at -O3 reports a false -Wrestrict inside a chain of string concatenations.
        return fmt::format("[{}]{}: {} / {}", _index, Platform::Text::EnumName(_itemSetup->Key().Key()),
                           Platform::Text::FormatFloat(_distance), _itemSetup->GroundLevel());
    }

private:
    std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup> _itemSetup;
    std::int32_t _index;
    float _distance;
};

}  // namespace Kavu::Brask::Application::Episodes::Built
