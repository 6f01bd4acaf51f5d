/*
 * Turns an ordered list of item setups into a path of absolute distances, with a ground segment
 * between neighbouring items. The constructor does all the placing in one pass, so the path is
 * either complete or refused with an exception before it can be read. GetKeys then filters that
 * finished path.
 */
#include "app/episodes/built/BuiltEpisode.h"

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/path_items/setup/PropSetup.h"
#include "gameplay/spawning/path_items/setup/continuous/GroundKey.h"
#include "gameplay/spawning/path_items/setup/continuous/GroundSetup.h"

namespace Kavu::Brask::Application::Episodes::Built {

namespace Setup = Gameplay::Spawning::PathItems::Setup;

BuiltEpisode::BuiltEpisode(const ItemSetups& itemSetups, Gameplay::Spawning::Spawners::Keys::SpawnerKey groundKey) {
    FillItemsByDistance(itemSetups, groundKey);
}

void BuiltEpisode::FillItemsByDistance(const ItemSetups& itemSetups,
                                       Gameplay::Spawning::Spawners::Keys::SpawnerKey groundKey) {
    float distance = 0.0F;
    for (std::size_t k = 0; k < itemSetups.size(); ++k) {
        const auto& setup = itemSetups[k];
        // Gaps add up from zero and a distance marks an item's middle: gaps 10 and 30 put two
        // items at 10 and 40, and with lengths 4 and 6 the ground between them runs from 12 to 37.
        distance += setup->Gap();
        const auto index = static_cast<std::int32_t>(2 * k);
        if (k > 0) {
            // The last entry is still the previous item at this point. Both references lead into
            // the vector, so they must not be used after the next emplace_back, which may
            // reallocate it.
            const auto& previous = _itemSetups.back();
            const auto& previousSetup = previous.ItemSetup();
            const float from = previous.Distance() + previousSetup->Length() / 2.0F;
            const float to = distance - setup->Length() / 2.0F;
            const Setup::Continuous::GroundKey ground(from, to, previousSetup->GroundLevel());
            // A spawner would be handed a ground piece of negative size; the path itself is wrong.
            if (ground.Length() < 0.0F) {
                throw Core::Utils::Logs::KavuException("Ground segment length is negative")
                    .SetData("previousItem", previous.ToString())
                    .SetData("nextItem", BuiltItemSetup(setup, index, distance).ToString())
                    .SetData("length", ground.Length());
            }
            // Unlike an item, a ground entry is placed by its starting edge, and it takes the
            // previous item's level. A segment of zero length is added too, which keeps every
            // index equal to the entry's position in the vector.
            _itemSetups.emplace_back(std::make_shared<Setup::Continuous::GroundSetup>(
                                         groundKey, ground.FromDistance(), ground.GroundLevel(), ground.Length()),
                                     index - 1, ground.FromDistance());
        }
        _itemSetups.emplace_back(setup, index, distance);
    }
}

std::vector<BuiltItemSetup> BuiltEpisode::GetKeys() const {
    std::vector<BuiltItemSetup> keys;
    for (const auto& entry : _itemSetups) {
        // Setups of other types, ground included, give null here and are skipped.
        const auto prop = std::dynamic_pointer_cast<Setup::Props::PropSetup>(entry.ItemSetup());
        if (prop != nullptr && prop->HasKey()) {
            keys.push_back(entry);
        }
    }
    return keys;
}

}  // namespace Kavu::Brask::Application::Episodes::Built
