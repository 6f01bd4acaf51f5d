/*
 * Plays several tweens on one clock: each part is stored with its offset from the sequence's start
 * and is stepped with the sequence's elapsed time less that offset. Adding a part marks it nested,
 * which makes the runner leave it to the sequence. Finish and OnKilled pass the sequence's own end
 * on to its parts.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Tween {

Sequence::Sequence() : Tween("Sequence", "Sequence", std::weak_ptr<Engine::SceneObject>(), 0) {}

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    Start(sequence, {});
    return sequence;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    // Parts of 300 and 200 us appended in turn get offsets 0 and 300 and a length of 500; a Join
    // after them also starts at 300.
    _lastOffsetUs = _durationUs;
    Add(_lastOffsetUs, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Add(_lastOffsetUs, tween);
    return *this;
}

void Sequence::Add(std::int64_t offsetUs, const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->_nested) {
        throw Engine::InvalidOperationError("A tween can join one sequence once");
    }
    tween->_nested = true;
    _parts.push_back(Part{offsetUs, tween});
    _durationUs = std::max(_durationUs, offsetUs + tween->DurationUs());
}

void Sequence::Update(std::int64_t elapsedUs) {
    // Copied: a completion callback may add to this sequence.
    const auto parts = _parts;
    for (const auto& part : parts) {
        if (elapsedUs >= part.offsetUs) {
            part.tween->Step(elapsedUs - part.offsetUs);
        }
    }
}

void Sequence::Finish() {
    const auto parts = _parts;
    for (const auto& part : parts) {
        // Step returns at once for a part that has already ended, so its callback does not run a
        // second time.
        part.tween->Step(part.tween->DurationUs());
    }
}

void Sequence::OnKilled() {
    const auto parts = _parts;
    for (const auto& part : parts) {
        part.tween->Kill();
    }
}

}  // namespace Kavu::Platform::Tween
