/*
 * Holds what the setups have in common and turns a setup into an item. CreateAsync has the derived
 * class build the parameters for the given distance, finds the factory by their type and hands
 * them over. The gap plays no part in this: the caller must already have worked out the absolute
 * distance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "gameplay/spawning/spawners/ISpawnerScope.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup {

template <class TPathItemParameters>
class ItemSetup : public virtual IItemSetup {
public:
    ItemKey Key() const override { return _key; }
    float Length() const override { return _length; }
    float Gap() const override { return _gap; }
    std::int32_t GroundLevel() const override { return _groundLevel; }

    // The parameters are built anew on every call; the setup itself does not change.
    Platform::Async::Task<std::shared_ptr<PathItems::IItem<>>> CreateAsync(
        std::shared_ptr<Spawners::ISpawnerScope> spawnerScope, float distance) const override {
        // Not a coroutine: the factory's own task is passed back, so an exception from the lookup
        // or the parameters leaves this call directly, not through the task.
        return spawnerScope->template GetPathItemFactory<TPathItemParameters>()->CreateAsync(
            GetPathItemParameters(distance));
    }

    std::string ToString() const override {
        return Platform::Text::EnumName(_key.Key()) + ": " + Platform::Text::FormatFloat(_gap) + " / " +
               std::to_string(_groundLevel);
    }

    virtual TPathItemParameters GetPathItemParameters(float distance) const = 0;

protected:
    ItemSetup(ItemKey key, float gap, std::int32_t groundLevel) : _key(key), _gap(gap), _groundLevel(groundLevel) {}

    // For derived constructors; a setup that never calls it keeps length 0.
    void SetLength(float length) { _length = length; }

private:
    ItemKey _key;
    float _length = 0.0F;
    float _gap;
    std::int32_t _groundLevel;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup
