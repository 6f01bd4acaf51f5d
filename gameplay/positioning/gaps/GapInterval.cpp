#include "gameplay/positioning/gaps/GapInterval.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Gaps {

using Core::Utils::Logs::KavuException;

GapInterval::GapInterval(float min, float max) {
    if (min > max) {
        throw KavuException("Min value must be less than Max").SetData("min", min).SetData("max", max);
    }
    _min = std::make_shared<Gap>(min);
    _max = std::make_shared<Gap>(max);
    SubscribeBounds();
}

GapInterval::GapInterval(float max) {
    if (max < 0.0F) {
        throw KavuException("Max value must be greater than 0").SetData("max", max);
    }
    _min = std::make_shared<Gap>(0.0F);
    _max = std::make_shared<Gap>(max);
    SubscribeBounds();
}

GapInterval::~GapInterval() {
    UnsubscribeBounds();
}

bool GapInterval::IsMatch(float gap) const {
    return _min->Value() < gap && gap <= _max->Value();
}

void GapInterval::Set(const GapInterval& other) {
    const bool equal = Gap::AreEqual(other.MinValue(), MinValue()) && Gap::AreEqual(other.MaxValue(), MaxValue());
    UnsubscribeBounds();
    _min = other._min;
    _max = other._max;
    SubscribeBounds();
    if (!equal) {
        _changed->Raise();
    }
}

std::string GapInterval::ToString() const {
    return _min->ToString() + "-" + _max->ToString();
}

void GapInterval::SubscribeBounds() {
    std::weak_ptr<Platform::Engine::Event<>> changed = _changed;
    auto raise = [changed]() {
        if (const auto event = changed.lock()) {
            event->Raise();
        }
    };
    _minSubscription = _min->Changed().Subscribe(raise);
    _maxSubscription = _max->Changed().Subscribe(raise);
}

void GapInterval::UnsubscribeBounds() {
    _min->Changed().Unsubscribe(_minSubscription);
    _max->Changed().Unsubscribe(_maxSubscription);
}

}  // namespace Kavu::Brask::Gameplay::Gaps
