/*
 * A path item of kind Downhill that takes its path behaviour from InteractableTrap and passes
 * requests to show the score award to a shared helper.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/scores/ICanShowScore.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/traps/InteractableTrap.h"
#include "gameplay/items/traps/downhills/path_items/IDownhill.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems {

class Downhill : public InteractableTrap, public virtual IDownhill {
public:
    Downhill(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
             std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl)
        : InteractableTrap(Items::ItemKind::Downhill, parameters, pathItemImplFactory),
          _canShowScoreImpl(std::move(canShowScoreImpl)) {}

    // Pays the trap award each time: the downhill is paid when jumped, never when passed (its Score is 0).
    void ShowScoreAward() override { _canShowScoreImpl->ShowScoreAward(); }

private:
    // Shared with the factory and with the other downhills it made, so state kept inside the
    // helper is common to them all. It must not be null, as ShowScoreAward calls through it
    // unchecked.
    std::shared_ptr<Application::Scores::ICanShowScoreImpl> _canShowScoreImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems
