#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Kavu::Platform::Engine {

// The registry of every StaticSlot, reset when the engine is destroyed.
class StaticSlots {
public:
    static std::uint64_t Register(std::function<void()> reset);
    static void Unregister(std::uint64_t id);
    static void ResetAll();
};

// A class-wide holder (an instance pointer, a cached main camera) that goes back to its default value with the
// engine, so that no test sees what an earlier one left behind.
template <class T>
class StaticSlot {
public:
    StaticSlot() : _id(StaticSlots::Register([this] { _value = T{}; })) {}
    ~StaticSlot() { StaticSlots::Unregister(_id); }

    StaticSlot(const StaticSlot&) = delete;
    StaticSlot& operator=(const StaticSlot&) = delete;

    T& Value() { return _value; }
    const T& Value() const { return _value; }
    void Set(T value) { _value = std::move(value); }
    void Reset() { _value = T{}; }

private:
    T _value{};
    std::uint64_t _id;
};

}  // namespace Kavu::Platform::Engine
