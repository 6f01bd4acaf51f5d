/*
 * A mutable record of the banked key count, built from a number or from another record's read
 * interface.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/episodes/IKeysProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Episodes {

class KeysProgress : public virtual IKeysProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKeysProgress>;

    KeysProgress() = default;
    explicit KeysProgress(const IKeysProgress& progress) : _savedKeys(progress.SavedKeys()) {}
    // Explicit, so a plain integer does not silently turn into a record.
    explicit KeysProgress(std::int32_t savedKeys) : _savedKeys(savedKeys) {}

    // A new record on every call.
    static std::shared_ptr<KeysProgress> Empty() { return std::make_shared<KeysProgress>(0); }

    std::int32_t SavedKeys() const override { return _savedKeys; }
    // Replaces the count and does not add to it, so callers pass the new total.
    void SetSavedKeys(std::int32_t value) { _savedKeys = value; }

private:
    std::int32_t _savedKeys = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Episodes
