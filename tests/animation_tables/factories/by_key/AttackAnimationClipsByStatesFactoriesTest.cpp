/*
 * Checks the factories that turn a character's animator override value into a table from animator
 * states to attack clips. SetUp registers six installers with one container builder, and the tests
 * resolve a factory from the built container, call Create with a variant and then ask the returned
 * table for clips. The tests cover the concrete type of a table, the identity of tables returned
 * by repeated calls, chosen clip values, and the exception for a state the table lacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactoryInstaller.h"
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactoryInstaller.h"
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactoryInstaller.h"
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactoryInstaller.h"
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactoryInstaller.h"
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactory.h"
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactoryInstaller.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
namespace Variants = Kavu::Brask::Generated::Animators::Clips;
namespace States = Kavu::Brask::Generated::Enums::Animators::States;
namespace DI = Kavu::Platform::DI;
using Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using Kavu::Platform::Engine::SameObject;
using Kavu::Platform::Text::EnumName;

// One scope holding the six factories, as the character scopes would hold one each.
class AttackAnimationClipsByStatesFactoriesTest : public Kavu::Testing::EngineFixture {
protected:
    // The base SetUp comes first because the scene below is made through Engine(). The installer
    // parameters need a transform besides the builder, and the PersonScope object exists to supply
    // it.
    void SetUp() override {
        EngineFixture::SetUp();
        const auto holder = Engine().CreateScene("Gameplay")->CreateChild("PersonScope");
        DI::ContainerBuilder builder;
        Kavu::Brask::Core::DI::Registrars::KavuInstallerRegistrar(
            Kavu::Brask::Core::DI::Installers::KavuInstallerParameters(builder, holder->Transform()))
            .RegisterInstaller<ByKey::PlayerAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<ByKey::HoboAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<ByKey::ScorpionBossAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<ByKey::GiantBossAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<ByKey::GirlAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<ByKey::DogAttackAnimationClipsByStatesFactoryInstaller>();
        // Build comes after the whole installer chain, because the container is made from what the
        // builder holds at this point. A factory whose installer is missing from the chain would
        // not be there for Factory to resolve.
        container = builder.Build();
    }
    // Undoes SetUp in reverse order: the container is disposed while the engine fixture is still
    // up, and only then is the engine torn down.
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    // Tests pass the factory's interface here, not the concrete class, so they depend only on what
    // the installers registered.
    template <class TFactory>
    std::shared_ptr<TFactory> Factory() {
        return container->Resolve<TFactory>();
    }

    // Every member of the variant vocabulary gets the table named after it, one object per scope.
    template <class TFactory, class TOverride>
    void ExpectEveryVariantHasItsTable(const std::string& character) {
        // The factory is resolved once and reused for the whole loop, so the identity check below
        // compares two answers from one factory object.
        const auto factory = Factory<TFactory>();
        // Walking the enum's members means that a variant added later is checked without editing
        // this test, and fails here until its factory returns a table of the matching name.
        for (const auto& member : Kavu::Platform::Text::EnumMembers<TOverride>()) {
            const auto table = factory->Create(member.value);
            // Applied to a reference to a polymorphic object, typeid gives the runtime type. The
            // name compared is therefore that of the concrete table and not that of the type
            // Create is declared to return.
            const auto& object = *table;
            // The expected name is variant, character and a fixed suffix. Runner with "Player"
            // gives RunnerPlayerAttackAnimationClipsByStates, so TypeName has to return the name
            // without its namespaces.
            EXPECT_EQ(Kavu::Platform::Text::TypeName(std::type_index(typeid(object))),
                      std::string(member.name) + character + "AttackAnimationClipsByStates");
            // A second Create with the same value must return the same object. The streamed member
            // name tells which variant failed, since the loop gives no other hint.
            EXPECT_TRUE(SameObject(table, factory->Create(member.value))) << member.name;
        }
    }

    // Made in SetUp and disposed in TearDown. GoogleTest builds a new fixture object for each
    // test, so tables cached by one test's factories are not seen by the next.
    std::shared_ptr<DI::Container> container;
};

// Each call pairs a factory interface with the override enum of the same character and the
// character part of its table names. For the dog's Zombie variant the type expected is
// ZombieDogAttackAnimationClipsByStates.
TEST_F(AttackAnimationClipsByStatesFactoriesTest, EveryVariantOfEveryCharacterHasTheTableOfItsName) {
    ExpectEveryVariantHasItsTable<ByKey::IPlayerAttackAnimationClipsByStatesFactory, Variants::PlayerAnimatorOverride>(
        "Player");
    ExpectEveryVariantHasItsTable<ByKey::IHoboAttackAnimationClipsByStatesFactory, Variants::HoboAnimatorOverride>(
        "Hobo");
    ExpectEveryVariantHasItsTable<ByKey::IScorpionBossAttackAnimationClipsByStatesFactory,
                                  Variants::ScorpionBossAnimatorOverride>("ScorpionBoss");
    ExpectEveryVariantHasItsTable<ByKey::IGiantBossAttackAnimationClipsByStatesFactory,
                                  Variants::GiantBossAnimatorOverride>("GiantBoss");
    ExpectEveryVariantHasItsTable<ByKey::IGirlAttackAnimationClipsByStatesFactory, Variants::GirlAnimatorOverride>(
        "Girl");
    ExpectEveryVariantHasItsTable<ByKey::IDogAttackAnimationClipsByStatesFactory, Variants::DogAnimatorOverride>("Dog");
}

// Asks for Runner, then GiantBoss, then Runner again. A factory that remembered only its latest
// table would build a second Runner table and fail the identity check.
TEST_F(AttackAnimationClipsByStatesFactoriesTest, ChangingThePlayersVariantAndBackAnswersFromTheTableAlreadyBuilt) {
    const auto factory = Factory<ByKey::IPlayerAttackAnimationClipsByStatesFactory>();
    const auto runner = factory->Create(Variants::PlayerAnimatorOverride::Runner);
    EXPECT_EQ(runner->GetClip(States::PlayerAnimatorState::AttackFightSetKickHigh), AttackAnimationClip::KickHigh);
    // The same state gives KnifeSlash here and KickHigh in the Runner table, which shows that the
    // two variants differ in content and not only in address.
    EXPECT_EQ(factory->Create(Variants::PlayerAnimatorOverride::GiantBoss)
                  ->GetClip(States::PlayerAnimatorState::AttackFightSetKickHigh),
              AttackAnimationClip::KnifeSlash);
    // The first table is still held by runner, so a rebuilt one could not reuse its address and
    // pass as the same object.
    const auto again = factory->Create(Variants::PlayerAnimatorOverride::Runner);
    EXPECT_TRUE(SameObject(again, runner));
    EXPECT_EQ(again->GetClip(States::PlayerAnimatorState::AttackFightSetKickHigh), AttackAnimationClip::KickHigh);
}

TEST_F(AttackAnimationClipsByStatesFactoriesTest, TheFirstFinishingKillHasAClipOnlyInTheVariantsThatFinish) {
    struct Case {
        Variants::PlayerAnimatorOverride variant;
        std::optional<AttackAnimationClip> clip;  // none: the variant's table lacks the state
    };
    // Three variants expect no entry and three expect a clip. Those three clips all differ, so
    // returning one of these tables in place of another would show up.
    const std::vector<Case> cases{
        {.variant = Variants::PlayerAnimatorOverride::RunnerBo, .clip = std::nullopt},
        {.variant = Variants::PlayerAnimatorOverride::FightingScorpionBoss, .clip = std::nullopt},
        {.variant = Variants::PlayerAnimatorOverride::FightingElectricScorpionBoss, .clip = std::nullopt},
        {.variant = Variants::PlayerAnimatorOverride::Runner, .clip = AttackAnimationClip::KickBazooka},
        {.variant = Variants::PlayerAnimatorOverride::FightingScorpionBossBo, .clip = AttackAnimationClip::BoHitCombo},
        {.variant = Variants::PlayerAnimatorOverride::GiantBoss, .clip = AttackAnimationClip::SwordUppercut},
    };
    const auto factory = Factory<ByKey::IPlayerAttackAnimationClipsByStatesFactory>();
    for (const auto& each : cases) {
        // Adds the variant's name to a failure reported during this pass, as the assertions below
        // do not print it.
        SCOPED_TRACE(EnumName(each.variant));
        const auto table = factory->Create(each.variant);
        if (each.clip) {
            EXPECT_EQ(table->GetClip(States::PlayerAnimatorState::KillFightSetKill11), *each.clip);
            continue;
        }
        // A state without an entry makes GetClip throw instead of returning some default clip. The
        // helper checks the message and the data key, then hands back the data so that the value
        // can be compared as well.
        const auto data = Kavu::Testing::ExpectKavuException(
            [&table] { table->GetClip(States::PlayerAnimatorState::KillFightSetKill11); },
            "Cannot find clip for the state", {"state"});
        // The state is reported by its enumerator name, not by its number.
        EXPECT_EQ(Kavu::Testing::DataValue(data, "state"), "KillFightSetKill11");
    }
}

// AttackSet and FailSet are looked up through the same GetClip call as single attack states, one
// on the girl's Default table and one on the dog's Zombie table.
TEST_F(AttackAnimationClipsByStatesFactoriesTest, SetStatesAreKeysLikeAnyOther) {
    EXPECT_EQ(Factory<ByKey::IGirlAttackAnimationClipsByStatesFactory>()
                  ->Create(Variants::GirlAnimatorOverride::Default)
                  ->GetClip(States::GirlAnimatorState::AttackSet),
              AttackAnimationClip::GirlKick);
    EXPECT_EQ(Factory<ByKey::IDogAttackAnimationClipsByStatesFactory>()
                  ->Create(Variants::DogAnimatorOverride::Zombie)
                  ->GetClip(States::DogAnimatorState::FailSet),
              AttackAnimationClip::BiteInRun);
}

}  // namespace
