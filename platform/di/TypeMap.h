#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/di/TypeId.h"

namespace Kavu::Platform::DI::Detail {

// A map from type to V for the container's lookups: open addressing over a power-of-two table, at most half full,
// keyed by the type's record address, so a lookup is a multiply, a shift and usually one comparison.
template <class V>
class TypeMap {
public:
    // The value of `type`, default-made when it is new. Growing moves the values: hold no reference across it.
    V& operator[](TypeId type) {
        if ((_count + 1) * 2 > _slots.size()) {
            Grow();
        }
        Slot& slot = _slots[IndexOf(type.Key())];
        if (slot.key == nullptr) {
            slot.key = type.Key();
            ++_count;
        }
        return slot.value;
    }

    // Null when `type` has no value.
    const V* Find(TypeId type) const {
        if (_slots.empty()) {
            return nullptr;
        }
        const Slot& slot = _slots[IndexOf(type.Key())];
        return slot.key == nullptr ? nullptr : &slot.value;
    }

private:
    struct Slot {
        const void* key = nullptr;
        V value{};
    };

    // The slot holding `key`, else the empty slot where it would go.
    std::size_t IndexOf(const void* key) const {
        const std::size_t mask = _slots.size() - 1;
        // Fibonacci hashing: the high bits of the product mix every bit of the address.
        auto index =
            static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> _shift);
        while (_slots[index].key != nullptr && _slots[index].key != key) {
            index = (index + 1) & mask;
        }
        return index;
    }

    void Grow() {
        auto old = std::move(_slots);
        const std::size_t size = old.empty() ? 8 : old.size() * 2;
        _slots = std::vector<Slot>(size);
        _shift = 64;
        for (std::size_t bits = size; bits > 1; bits >>= 1) {
            --_shift;
        }
        for (auto& slot : old) {
            if (slot.key != nullptr) {
                Slot& target = _slots[IndexOf(slot.key)];
                target.key = slot.key;
                target.value = std::move(slot.value);
            }
        }
    }

    std::vector<Slot> _slots;
    unsigned _shift = 64;
    std::size_t _count = 0;
};

}  // namespace Kavu::Platform::DI::Detail
