/*
 * Checks the base class that looks up an attack clip by animator state. A derived table supplies
 * the dictionary through GetClipsByStates; the base asks for it at the first GetClip and keeps it
 * for later calls, and a state without an entry raises an exception that carries the state.
 */
#include "persons/attack/parameters/AnimationClipsByStates.h"

#include <gtest/gtest.h>

#include <memory>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

using Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using Kavu::Brask::Generated::Enums::Animators::States::DogAnimatorState;

// A one-entry table that counts how often its dictionary is asked for.
class CountingTable
    : public Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters::AnimationClipsByStates<DogAnimatorState> {
public:
    int Builds() const { return _builds; }

protected:
    ClipsByStates GetClipsByStates() const override {
        ++_builds;
        return {{DogAnimatorState::KillSetKill, AttackAnimationClip::Bite}};
    }

private:
    // Mutable because the counting takes place inside a const override.
    mutable int _builds = 0;
};

TEST(AnimationClipsByStatesTest, TheDictionaryIsBuiltOnceOnFirstUse) {
    const auto table = std::make_shared<CountingTable>();
    EXPECT_EQ(table->Builds(), 0);
    EXPECT_EQ(table->GetClip(DogAnimatorState::KillSetKill), AttackAnimationClip::Bite);
    // The miss sits between two hits, so the final count of 1 also proves that a failed lookup
    // does not make the table build its dictionary again.
    EXPECT_THROW(table->GetClip(DogAnimatorState::RunSetRun), Kavu::Brask::Core::Utils::Logs::KavuException);
    EXPECT_EQ(table->GetClip(DogAnimatorState::KillSetKill), AttackAnimationClip::Bite);
    EXPECT_EQ(table->Builds(), 1);
}

TEST(AnimationClipsByStatesTest, AStateTheTableLacksFailsWithTheStateAsDatum) {
    const auto table = std::make_shared<CountingTable>();
    const auto data = Kavu::Testing::ExpectKavuException([&table] { table->GetClip(DogAnimatorState::AttackSet); },
                                                         "Cannot find clip for the state", {"state"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "state"), "AttackSet");
}

}  // namespace
