#pragma once

#include <memory>
#include <string>

#include "gameplay/positioning/gaps/Gap.h"
#include "gameplay/positioning/gaps/IGapInterval.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Open at the minimum, closed at the maximum: IsMatch(gap) is min < gap <= max.
class GapInterval : public virtual IGapInterval {
public:
    using Interfaces = Platform::DI::List<IGapInterval>;

    GapInterval(float min, float max);
    // The interval (0, max].
    explicit GapInterval(float max);
    ~GapInterval() override;

    GapInterval(const GapInterval&) = delete;
    GapInterval& operator=(const GapInterval&) = delete;

    bool IsMatch(float gap) const override;

    float MinValue() const { return _min->Value(); }
    float MaxValue() const { return _max->Value(); }

    // Shares the other interval's bounds from now on; raises Changed unless both bounds were equal.
    void Set(const GapInterval& other);

    Platform::Engine::EventView<> Changed() { return Platform::Engine::EventView(*_changed); }

    virtual std::string ToString() const;

private:
    void SubscribeBounds();
    void UnsubscribeBounds();

    std::shared_ptr<Gap> _max;
    std::shared_ptr<Gap> _min;
    // Shared with the bounds' handlers, which hold it weakly: a bound may outlive this interval.
    std::shared_ptr<Platform::Engine::Event<>> _changed = std::make_shared<Platform::Engine::Event<>>();
    Platform::Engine::SubscriptionId _maxSubscription = 0;
    Platform::Engine::SubscriptionId _minSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
