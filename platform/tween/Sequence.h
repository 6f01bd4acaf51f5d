#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Kavu::Platform::Tween {

// Runs tweens one after another (Append) or beside the last appended one (Join). A tween added to a sequence is
// driven by it from then on, its time counted from the sequence's start; killing the sequence kills them.
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);

    std::int64_t DurationUs() const override { return _durationUs; }

    Sequence();

protected:
    void Update(std::int64_t elapsedUs) override;
    void Finish() override;
    void OnKilled() override;

private:
    struct Part {
        std::int64_t offsetUs;
        std::shared_ptr<Tween> tween;
    };

    void Add(std::int64_t offsetUs, const std::shared_ptr<Tween>& tween);

    std::vector<Part> _parts;
    std::int64_t _durationUs = 0;
    std::int64_t _lastOffsetUs = 0;
};

}  // namespace Kavu::Platform::Tween
