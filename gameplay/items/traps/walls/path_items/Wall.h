/*
 * A wall trap that takes its item behaviour from InteractableTrap and adds a score read from an
 * injected award.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/scores/IAward.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/traps/InteractableTrap.h"
#include "gameplay/items/traps/walls/path_items/IWall.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems {

class Wall : public InteractableTrap, public virtual IWall {
public:
    // The item factory serves only the base constructor and is not stored by this class, while the
    // award is moved into shared ownership.
    Wall(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
         std::shared_ptr<Application::Scores::IAwardImpl> awardImpl)
        : InteractableTrap(Items::ItemKind::Wall, parameters, pathItemImplFactory), _awardImpl(std::move(awardImpl)) {}

    // Asks the award on each call and caches nothing.
    std::int32_t Score() const override { return _awardImpl->Score(); }

private:
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems
