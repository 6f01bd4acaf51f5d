#pragma once

#include <unordered_map>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "core/utils/logs/KavuException.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/engine/Lazy.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// The base of the attack-clip tables: a table lists its entries in GetClipsByStates(), which runs once, on the
// first GetClip, so a variant that is never played never builds its table. The base names no interface of its
// own: each table answers through its character's marker interface.
template <class TAnimatorState>
class AnimationClipsByStates : public virtual IAttackAnimationClipsByStates<TAnimatorState>,
                               public virtual Platform::Engine::Managed {
public:
    using ClipsByStates = std::unordered_map<TAnimatorState, Generated::Enums::Animators::Clips::AttackAnimationClip>;

    AnimationClipsByStates(const AnimationClipsByStates&) = delete;
    AnimationClipsByStates& operator=(const AnimationClipsByStates&) = delete;

    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(TAnimatorState state) override {
        const auto& clips = _clipsByStates.Value();
        const auto found = clips.find(state);
        if (found == clips.end()) {
            throw Core::Utils::Logs::KavuException("Cannot find clip for the state").SetData("state", state);
        }
        return found->second;
    }

protected:
    // The lazy value calls back into this object, which owns it and is never copied.
    AnimationClipsByStates() : _clipsByStates([this] { return GetClipsByStates(); }) {}

    // A new dictionary on every call; only the base calls it.
    virtual ClipsByStates GetClipsByStates() const = 0;

private:
    Platform::Engine::Lazy<ClipsByStates> _clipsByStates;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
