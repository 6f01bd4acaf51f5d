#pragma once

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// The verbs and the constructor's operations order their gap and flag arguments differently, and a bool and a
// float convert into each other silently; these wrappers make a swapped pair a compile error.
class ItemGap {
public:
    constexpr explicit ItemGap(float value) : _value(value) {}
    template <class T>
    ItemGap(T) = delete;
    constexpr explicit ItemGap(int value) : _value(static_cast<float>(value)) {}
    constexpr explicit ItemGap(double value) : _value(static_cast<float>(value)) {}

    constexpr float Value() const { return _value; }

private:
    float _value;
};

// The person faces and runs towards smaller distances.
class Backward {
public:
    constexpr explicit Backward(bool value) : _value(value) {}
    template <class T>
    Backward(T) = delete;

    constexpr bool Value() const { return _value; }

private:
    bool _value;
};

// The prop hides a key.
class HidesKey {
public:
    constexpr explicit HidesKey(bool value) : _value(value) {}
    template <class T>
    HidesKey(T) = delete;

    constexpr bool Value() const { return _value; }

private:
    bool _value;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
