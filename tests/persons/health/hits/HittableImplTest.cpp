/*
 * Drives a blow through HittableImpl and checks what comes out: particles, a sound and an
 * animation. The fixture joins a real health provider and real effect controllers to a scripted
 * animation presenter and a recording sound presenter, all of which leave their traces in one
 * event log. A test makes a person with a given health, sends blows, and then searches the log or
 * looks at whether the returned task is done. Animations end only when the test or the teardown
 * ends them, so a reaction can be caught while it is still waiting.
 */
#include "persons/health/hits/HittableImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/NoDamagePerHit.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "persons/health/health/HealthProvider.h"
#include "persons/health/hits/HitImpactEffectController.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/persons/health/hits/HitFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingSounds.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace {

namespace Health = Kavu::Brask::Gameplay::Items::Persons::Health;
namespace Damage = Kavu::Brask::Gameplay::Items::Persons::Damage;
namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
namespace Eng = Kavu::Platform::Engine;
using Eng::LogQuery;
using Kavu::Brask::Gameplay::Audio::FightingSoundKind;
using Kavu::Testing::AttackAnimationClip;
using Kavu::Testing::TestAttackParameters;

// A fixed health value, which the fixture uses both as the starting health and as the source of
// the maximum.
class HittableHealth : public virtual Health::IHealthMaxValue, public virtual Eng::Managed {
public:
    explicit HittableHealth(std::int32_t value) : _value(value) {}
    std::int32_t MaxValue() const override { return _value; }

private:
    std::int32_t _value;
};

// A person's three impact effects, each a plain and a bloody particle system: "<Place>/Plain", "<Place>/Bloody".
std::shared_ptr<Hits::PersonHitEffectController> AddHitEffects(Eng::SceneObject& person) {
    // Builds one place as a child object with two particle systems under it, then hands them to
    // its controller. The callback captures the locals by reference, so it has to run before this
    // lambda returns.
    const auto effect = [&person](const char* place) {
        const auto object = person.CreateChild(place);
        const auto plain = object->CreateChild("Plain")->AddComponent<Eng::ParticleSystem>();
        const auto bloody = object->CreateChild("Bloody")->AddComponent<Eng::ParticleSystem>();
        return object->AddComponent<Hits::HitImpactEffectController>([&](Hits::HitImpactEffectController& c) {
            c._hit = plain;
            c._bloodyHit = bloody;
        });
    };
    const auto head = effect("Head");
    const auto body = effect("Body");
    const auto legs = effect("Legs");
    return person.AddComponent<Hits::PersonHitEffectController>([&](Hits::PersonHitEffectController& c) {
        c._head = head;
        c._body = body;
        c._legs = legs;
    });
}

// The path begins with a wildcard, so a query names the place and the variant, as in
// "Legs/Bloody", without the person above them.
LogQuery Particles(const char* path) {
    return {"object", std::string("*/") + path, "ParticlesPlay", {}};
}

// Counting every particle start next to a query for one path shows that the expected effect was
// the only one.
const LogQuery anyParticles{"object", "", "ParticlesPlay", {}};
const LogQuery anySound{"audio", "FightingSoundPresenter", "Play", {}};

class HittableImplTest : public Kavu::Testing::EngineFixture {
protected:
    // The base set-up comes first because the scene is made on its engine. The effects are built
    // once per test and shared by each person that MakePerson makes.
    void SetUp() override {
        EngineFixture::SetUp();
        effects = AddHitEffects(*Engine().CreateScene("Level")->CreateChild("Hobo"));
    }

    // As the person's scope does when it goes: the reactions still waiting end cancelled.
    void TearDown() override {
        // Disposed while the fixture's engine is still up, since the waiting reactions finish
        // during this call.
        presenter->Dispose();
        EngineFixture::TearDown();
    }

    // May be called again within a test: it replaces the health and the hittable but keeps the
    // presenter, the effects and the event log. A test that loops over persons must therefore
    // count events from a fresh mark.
    void MakePerson(std::int32_t startingHealth) {
        const auto starting = std::make_shared<HittableHealth>(startingHealth);
        health = std::make_shared<Health::HealthProvider>(
            starting, std::make_shared<Health::EnemyHealthMaxValueProvider>(starting),
            std::make_shared<Kavu::Testing::RecordingAudioController<FightingSoundKind>>());
        hittable = std::make_shared<Hits::HittableImpl>(
            presenter, health, effects, std::make_shared<Kavu::Testing::RecordingFightingSoundPresenter>());
    }

    // Returns the reaction's task without waiting, so the caller can check it both before and
    // after the animation ends. The index is the blow's number within its clip, starting at 0.
    Kavu::Platform::Async::Task<> Hit(TestAttackParameters::Row row, std::int32_t index,
                                      std::shared_ptr<Damage::IDamagePerHit> damage, bool showHitEffect = true) {
        return hittable->HitAsync(
            Hits::HitParameters(TestAttackParameters(row), index, std::move(damage), showHitEffect));
    }

    std::shared_ptr<Kavu::Testing::ScriptedAnimationPresenter> presenter =
        std::make_shared<Kavu::Testing::ScriptedAnimationPresenter>();
    std::shared_ptr<Hits::PersonHitEffectController> effects;
    std::shared_ptr<Health::HealthProvider> health;
    std::shared_ptr<Hits::HittableImpl> hittable;
};

// 33 damage against 30 health kills with one blow. The record asks for the Normal effect, yet both
// particles and sound must be bloody, because death outweighs the record.
TEST_F(HittableImplTest, AKillingBlowIsBloodyWhateverTheRecordSaysAndStartsTheDeathNotImmediately) {
    MakePerson(30);
    const auto reaction = Hit({.place = Hits::HitPlace::Legs, .effect = Hits::HitEffect::Normal}, 0,
                              std::make_shared<Damage::DamagePerHit>(33));
    // The order counts here: the effect and the sound come before the death animation starts.
    ExpectSequence({Particles("Legs/Bloody"),
                    {"audio",
                     "FightingSoundPresenter",
                     "Play",
                     {{"hit", "Hit"}, {"bloodyHit", "BloodyHit"}, {"pain", "None"}, {"bloody", "true"}}},
                    {"animator", "AnimationPresenter", "Die", {{"immediate", "false"}, {"hitPlace", "Legs"}}}});
    EXPECT_EQ(Engine().Events().Find(anyParticles).size(), 1u);
    EXPECT_FALSE(reaction.IsCompleted());
    // The reaction lasts as long as the death animation, so it completes only once the presenter
    // finishes what it has pending.
    presenter->FinishAll();
    EXPECT_TRUE(reaction.IsCompleted());
}

// 10 damage leaves the person alive at 90 of 100, so the record's own effect decides between the
// plain and the bloody variant. The reaction is a HitReact with immediate=true, where a killing
// blow gives Die with immediate=false.
TEST_F(HittableImplTest, ALivingPersonShowsTheRecordsEffectAndReactsAtOnce) {
    struct Row {
        Hits::HitEffect effect;
        const char* particles;
        const char* bloody;
    };
    for (const auto& row : {Row{.effect = Hits::HitEffect::Normal, .particles = "Head/Plain", .bloody = "false"},
                            Row{.effect = Hits::HitEffect::Bloody, .particles = "Head/Bloody", .bloody = "true"}}) {
        SCOPED_TRACE(row.particles);
        MakePerson(100);
        // Both passes write to the same log. Without the mark the second pass would also count the
        // first one's sound and HitReact, and find 2 where 1 is expected.
        const auto mark = Engine().Events().Mark();
        // The task is dropped on purpose: its animation is never finished here, and the teardown
        // cancels it.
        static_cast<void>(
            Hit({.place = Hits::HitPlace::Head, .effect = row.effect}, 0, std::make_shared<Damage::DamagePerHit>(10)));
        EXPECT_EQ(Engine().Events().Find(Particles(row.particles), mark).size(), 1u);
        EXPECT_EQ(Engine().Events().Find(anyParticles, mark).size(), 1u);
        EXPECT_EQ(Engine().Events().Find({"audio", "", "", {{"bloody", row.bloody}}}, mark).size(), 1u);
        EXPECT_EQ(Engine()
                      .Events()
                      .Find({"animator", "", "HitReact", {{"immediate", "true"}, {"hitPlace", "Head"}}}, mark)
                      .size(),
                  1u);
    }
}

// Each row takes away one condition for the effect: a place, the request to show it, or damage.
// Any one of them missing silences both particles and sound, while the HitReact still starts and
// carries the place, even when that is Undefined.
TEST_F(HittableImplTest, ABlowWithoutPlaceEffectOrDamageShowsAndPlaysNothingButTheDefenderStillReacts) {
    struct Row {
        const char* name;
        Hits::HitPlace place;
        bool showHitEffect;
        bool damages;
    };
    for (const auto& row :
         {Row{.name = "no place", .place = Hits::HitPlace::Undefined, .showHitEffect = true, .damages = true},
          Row{.name = "no effect", .place = Hits::HitPlace::Body, .showHitEffect = false, .damages = true},
          Row{.name = "no damage", .place = Hits::HitPlace::Body, .showHitEffect = true, .damages = false}}) {
        SCOPED_TRACE(row.name);
        MakePerson(100);
        const auto mark = Engine().Events().Mark();
        // Starts as the harmless blow, and the rows that do damage replace it.
        std::shared_ptr<Damage::IDamagePerHit> damage = std::make_shared<Damage::NoDamagePerHit>();
        if (row.damages) {
            damage = std::make_shared<Damage::DamagePerHit>(10);
        }
        static_cast<void>(Hit({.place = row.place}, 0, damage, row.showHitEffect));
        EXPECT_TRUE(Engine().Events().Find(anyParticles, mark).empty());
        EXPECT_TRUE(Engine().Events().Find(anySound, mark).empty());
        EXPECT_EQ(Engine()
                      .Events()
                      .Find({"animator",
                             "",
                             "HitReact",
                             {{"immediate", "true"}, {"hitPlace", Kavu::Platform::Text::EnumName(row.place)}}},
                            mark)
                      .size(),
                  1u);
        // The dodge sound is the health provider's, for the undamaged blow only.
        EXPECT_EQ(Engine().Events().Find({"animator", "AudioController", "PlayAsync", {}}, mark).size(),
                  row.damages ? 0u : 1u);
    }
}

// Both blows belong to one clip and differ only in their index. Index 0 starts the death animation
// again and waits for it, while index 1 starts no animation and returns a completed task, so a
// clip with several blows does not restart the death each time.
TEST_F(HittableImplTest, OnADeadPersonTheFirstBlowOfAClipReplaysTheDeathAndTheOthersDoNothing) {
    MakePerson(10);
    health->Die();
    // Taken after Die, so that anything the death itself logged is left out of the counts.
    const auto mark = Engine().Events().Mark();
    const auto first = Hit({.place = Hits::HitPlace::Body}, 0, std::make_shared<Damage::DamagePerHit>(5));
    const auto second = Hit({.place = Hits::HitPlace::Body}, 1, std::make_shared<Damage::DamagePerHit>(5));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    // One presenter event for two blows: the Die of the first.
    EXPECT_EQ(Engine().Events().Find({"animator", "AnimationPresenter", "", {}}, mark).size(), 1u);
    ExpectLogged({"animator", "", "Die", {{"immediate", "false"}, {"hitPlace", "Body"}}});
    // Dead is damageable: the effect still shows, bloody.
    EXPECT_EQ(Engine().Events().Find(Particles("Body/Bloody"), mark).size(), 2u);
}

// Calls the effects controller directly, without a blow. It throws both for Undefined and for a
// number that is no place, whereas a blow with an Undefined place passes quietly in the test
// above. The caller must therefore sort that case out before it calls Show.
TEST_F(HittableImplTest, TheEffectOfEachPlaceShowsPlainOrBloodyAndNoPlaceIsRefused) {
    effects->Show(Hits::HitPlace::Legs, true);
    ExpectLogged(Particles("Legs/Bloody"));
    effects->Show(Hits::HitPlace::Head, false);
    ExpectLogged(Particles("Head/Plain"));
    EXPECT_EQ(Engine().Events().Find(anyParticles).size(), 2u);
    for (const auto place : {Hits::HitPlace::Undefined, static_cast<Hits::HitPlace>(15)}) {
        Kavu::Testing::ExpectKavuException([&] { effects->Show(place, false); }, "Hit place is not supported.", {});
    }
}

}  // namespace
