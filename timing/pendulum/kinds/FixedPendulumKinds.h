#pragma once

#include <cstdint>

#include "timing/pendulum/kinds/PendulumKindBase.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds {

// The bar kinds with fixed numbers, one row each: (normal minimum, perfect minimum, period in seconds). Each is
// checked against the validating constructor's rule when it is compiled.

class Bad1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{100, 100, 1.0f};
    static_assert(Numbers.IsValid());
    Bad1000() : PendulumKindBase(Numbers) {}
};

class Bad40Normal80Perfect1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{40, 80, 1.0f};
    static_assert(Numbers.IsValid());
    Bad40Normal80Perfect1000() : PendulumKindBase(Numbers) {}
};

class Bad40Normal80Perfect2000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{40, 80, 2.0f};
    static_assert(Numbers.IsValid());
    Bad40Normal80Perfect2000() : PendulumKindBase(Numbers) {}
};

class Bad90Normal1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{90, 100, 1.0f};
    static_assert(Numbers.IsValid());
    Bad90Normal1000() : PendulumKindBase(Numbers) {}
};

class Bad80Normal1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{80, 100, 1.0f};
    static_assert(Numbers.IsValid());
    Bad80Normal1000() : PendulumKindBase(Numbers) {}
};

// Shows a perfect tap to the player while the game reacts as to a normal one.
class Bad60Normal2000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{60, 60, 2.0f};
    static_assert(Numbers.IsValid());
    Bad60Normal2000() : PendulumKindBase(Numbers) {}

    Timings::TimingResult GetTiming(std::int32_t percent) const override;
};

class Bad60Perfect1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{60, 60, 1.0f};
    static_assert(Numbers.IsValid());
    Bad60Perfect1000() : PendulumKindBase(Numbers) {}
};

class Bad60Perfect2000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{60, 60, 2.0f};
    static_assert(Numbers.IsValid());
    Bad60Perfect2000() : PendulumKindBase(Numbers) {}
};

// Perfect whatever the percent, an expired bar included.
class PerfectEvenExpired1000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{0, 0, 1.0f};
    static_assert(Numbers.IsValid());
    PerfectEvenExpired1000() : PendulumKindBase(Numbers) {}

    Timings::TimingResult GetTiming(std::int32_t percent) const override;
};

class Perfect1500 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{0, 0, 1.5f};
    static_assert(Numbers.IsValid());
    Perfect1500() : PendulumKindBase(Numbers) {}
};

class Perfect2000 final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{0, 0, 2.0f};
    static_assert(Numbers.IsValid());
    Perfect2000() : PendulumKindBase(Numbers) {}
};

// A hobo's answer to two perfect exchanges in a row.
class ExtremeFast final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{40, 80, 0.5f};
    static_assert(Numbers.IsValid());
    ExtremeFast() : PendulumKindBase(Numbers) {}
};

class Dog final : public PendulumKindBase {
public:
    static constexpr PendulumNumbers Numbers{80, 80, 1.0f};
    static_assert(Numbers.IsValid());
    Dog() : PendulumKindBase(Numbers) {}
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds
