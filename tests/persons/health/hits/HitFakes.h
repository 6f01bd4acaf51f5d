/*
 * Test doubles for code that handles blows: one stands for the attack record that describes a
 * blow, the other for the presenter that plays its sounds. The record answers from a plain value
 * that the test fills in, and the presenter plays nothing but writes each call to the current
 * headless engine's event log. A test therefore passes data in through the record and reads the
 * outcome back from the log.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "gameplay/scene/audio/IFightingSoundPresenter.h"
#include "persons/attack/parameters/AttackSounds.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing {

namespace Hits = Brask::Gameplay::Items::Persons::Hits;
using Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;

// An attack record with what the test gives it and the interface's defaults for the rest.
class TestAttackParameters : public virtual Brask::Gameplay::Items::Persons::Attack::Parameters::IAttackParameters,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::Attack::Parameters::IAttackParameters>;

    // The field defaults let a test name just what matters to it, as in `{.place =
    // HitPlace::Legs}`, and still get a full record.
    struct Row {
        AttackAnimationClip key = AttackAnimationClip::KickHigh;
        float delay = 0.0f;
        float gap = 1.0f;
        Hits::HitPlace place = Hits::HitPlace::Head;
        Hits::HitEffect effect = Hits::HitEffect::Normal;
    };

    // The row is copied into the record, so a temporary can be passed.
    explicit TestAttackParameters(Row row) : _row(row) {}

    AttackAnimationClip Key() const override { return _row.key; }
    float AnimationDelay() const override { return _row.delay; }
    float AnimationGap() const override { return _row.gap; }
    Hits::HitPlace HitPlace() const override { return _row.place; }
    Hits::HitEffect HitEffect() const override { return _row.effect; }

private:
    Row _row;
};

// Records `audio FightingSoundPresenter Play hit=<kind> bloodyHit=<kind> pain=<kind> bloody=<flag>`.
class RecordingFightingSoundPresenter : public virtual Brask::Gameplay::Audio::IFightingSoundPresenter,
                                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Audio::IFightingSoundPresenter>;

    // Both hit sounds are written whatever the flag says: a bloody blow still records hit=Hit next
    // to bloodyHit=BloodyHit, and `bloody` alone tells the two cases apart.
    void Play(Brask::Gameplay::Items::Persons::Attack::Parameters::AttackSounds sounds, bool bloody) override {
        Platform::Engine::HeadlessEngine::Current().Record(
            "audio", "FightingSoundPresenter", "Play",
            {{"hit", Platform::Text::EnumName(sounds.HitSound())},
             {"bloodyHit", Platform::Text::EnumName(sounds.BloodyHitSound())},
             {"pain", Platform::Text::EnumName(sounds.Pain())},
             {"bloody", bloody ? "true" : "false"}});
    }
};

}  // namespace Kavu::Testing
