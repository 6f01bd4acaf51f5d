#pragma once

#include <memory>

#include "enemies/IChaser.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// The chaser part's destruction, shared by the hobo's and the scorpion boss's chasers: the item's own destroy part
// removes it, until the chaser is issued, after which a scripted move under way is never cut short and the enemy
// stays in place for good. `Destroyed` is the destroy part's.
class DeniableDestroyChaser : public virtual IChaser {
public:
    void DenyDestroy() override { _denyDestroy = true; }
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override { return _canBeDestroyedImpl->Destroyed(); }

protected:
    explicit DeniableDestroyChaser(
        std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl);

private:
    std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> _canBeDestroyedImpl;
    bool _denyDestroy = false;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
