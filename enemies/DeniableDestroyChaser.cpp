/*
 * Forwards destruction to the item's destroy part for as long as it has not been denied.
 */
#include "enemies/DeniableDestroyChaser.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

DeniableDestroyChaser::DeniableDestroyChaser(
    std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl)
    : _canBeDestroyedImpl(std::move(canBeDestroyedImpl)) {}

void DeniableDestroyChaser::Destroy() {
    // Nothing clears the flag once DenyDestroy() has set it, so later calls return silently.
    if (!_denyDestroy) {
        _canBeDestroyedImpl->Destroy();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
