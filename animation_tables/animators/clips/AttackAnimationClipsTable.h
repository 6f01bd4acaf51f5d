#pragma once

#include <type_traits>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/AnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// One entry of an attack-clip table: the clip an attack state plays in the table's variant.
template <class TAnimatorState>
struct AttackAnimationClipEntry {
    TAnimatorState state;
    Enums::Animators::Clips::AttackAnimationClip clip;
};

// What every attack-clip table shares: it is its constant entries, seen through its character's marker
// interface. A table class is this template closed over its marker and its entries, so that each variant keeps a
// type of its own for the container and the by-key factory.
template <class TMarker, const auto& Entries>
class AttackAnimationClipsTable : public Gameplay::Items::Persons::Attack::Parameters::AnimationClipsByStates<
                                      std::remove_cvref_t<decltype(Entries[0].state)>>,
                                  public virtual TMarker {
    using Base = Gameplay::Items::Persons::Attack::Parameters::AnimationClipsByStates<
        std::remove_cvref_t<decltype(Entries[0].state)>>;

public:
    using Interfaces = Platform::DI::List<TMarker>;
    using typename Base::ClipsByStates;

    AttackAnimationClipsTable() = default;

protected:
    ClipsByStates GetClipsByStates() const override {
        ClipsByStates clips;
        for (const auto& entry : Entries) {
            clips[entry.state] = entry.clip;
        }
        return clips;
    }
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
