/*
 * Sorts the camera items of one kind into a forward and a backward slot, and rejects any set that
 * cannot fill both without a clash. All checks run in the constructor, so a pair that exists has
 * an item for either direction and lookups need no fallback rule.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/CameraDirection.h"
#include "app/ICameraItemController.h"
#include "core/utils/Argument.h"
#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Application {

// The one or two camera items of one kind: a single item serves both directions, two items one each.
template <class TCameraKind>
class CameraItemPair {
public:
    using Item = std::shared_ptr<ICameraItemController<TCameraKind>>;

    explicit CameraItemPair(const std::vector<Item>& cameraItems) {
        Core::Utils::Argument::IsNotNullOrEmpty(cameraItems, "cameraItems");
        if (cameraItems.size() > 2) {
            throw Core::Utils::Logs::KavuException("CameraItemPair cannot contain more than 2 items")
                .SetData("cameraItems.Length", static_cast<int>(cameraItems.size()))
                .SetData("Kind", cameraItems.front()->CameraKind());
        }
        if (cameraItems.size() == 1) {
            const auto& item = cameraItems.front();
            // The lone item goes into both slots, so one marked Forward or Backward is refused
            // rather than used for the opposite direction.
            if (item->CameraDirection() != CameraDirection::Both) {
                throw Core::Utils::Logs::KavuException(
                    "The only camera in CameraItemPair must have CameraDirection.Both");
            }
            _items[false] = item;
            _items[true] = item;
            return;
        }
        // Catches equal markings, such as Both with Both; the loop below catches different
        // markings that land in the same slot.
        if (cameraItems[0]->CameraDirection() == cameraItems[1]->CameraDirection()) {
            throw DuplicateDirection(cameraItems[0]);
        }
        for (const auto& item : cameraItems) {
            // Both counts as forward here. Both with Backward therefore fills the two slots, in
            // whichever order the items come.
            const bool backward = item->CameraDirection() == CameraDirection::Backward;
            // Forward beside Both leaves two forward entries and no backward one.
            if (_items.count(backward) != 0) {
                throw DuplicateDirection(item);
            }
            _items[backward] = item;
        }
    }

    // Empty when no item serves that direction.
    Item Get(bool backwardDirection) const {
        const auto it = _items.find(backwardDirection);
        return it == _items.end() ? nullptr : it->second;
    }

private:
    static Core::Utils::Logs::KavuException DuplicateDirection(const Item& item) {
        return Core::Utils::Logs::KavuException(
                   "CameraItemPair cannot contain two cameras with the same CameraDirection")
            .SetData("CameraKind", item->CameraKind());
    }

    // Keyed by "is backward": false holds the forward item, true the backward one.
    std::map<bool, Item> _items;
};

}  // namespace Kavu::Brask::Application
