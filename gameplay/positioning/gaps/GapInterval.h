#pragma once

#include <string>

#include "gameplay/positioning/gaps/Gap.h"
#include "gameplay/positioning/gaps/IGapInterval.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Open at the minimum, closed at the maximum: IsMatch(gap) is min < gap <= max.
class GapInterval : public virtual IGapInterval {
public:
    using Interfaces = Platform::DI::List<IGapInterval>;

    GapInterval(float min, float max);
    // The interval (0, max].
    explicit GapInterval(float max);

    GapInterval(const GapInterval&) = delete;
    GapInterval& operator=(const GapInterval&) = delete;

    bool IsMatch(float gap) const override;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }

    // Takes the other interval's bounds; raises Changed unless both bounds were equal.
    void Set(const GapInterval& other);

    Platform::Engine::EventView<> Changed() { return Platform::Engine::EventView(_changed); }

    virtual std::string ToString() const;

private:
    // Plain values: nothing outside the interval can reach a bound to change it, so an interval changes only
    // through Set, and one made for every candidate of every step allocates nothing.
    float _max;
    float _min;
    Platform::Engine::Event<> _changed;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
