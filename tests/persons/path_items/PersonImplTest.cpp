/*
 * Checks that a person is a thin core over separate parts, such as velocity, rotation, attack,
 * death and an inner item, and that a facade reaches the same parts through a core of its own. The
 * parts are recording fakes that write one line per call to a shared list, and the tests compare
 * that whole list, so an extra, missing or misplaced call fails. Creating a person already makes
 * calls, which is why most tests clear the list before the step they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/positioning/HasDistance.h"
#include "persons/path_items/PersonFacade.h"
#include "persons/path_items/PersonImpl.h"
#include "persons/path_items/PersonImplFactory.h"
#include "tests/persons/path_items/PersonParts.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

using namespace PersonPartFakes;
using Gameplay::Items::ItemKind;
using Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters;
using Persons::PathItems::IPerson;
using Persons::PathItems::PersonFacade;
using Persons::PathItems::PersonImpl;
using Persons::PathItems::PersonImplFactory;

// Fixes the kind to Dog, so a facade matches the cores that the tests create with ItemKind::Dog.
class DogFacade : public PersonFacade {
public:
    DogFacade(Persons::PathItems::IPersonImplFactory& factory, const PersonParameters& parameters)
        : PersonFacade(factory, parameters, ItemKind::Dog) {}
};

// Passes the recording's parts on to a real factory. Factories made from the same recording write
// to the same list, so a core and a facade from two factories can be checked with one expectation.
std::shared_ptr<PersonImplFactory> MakeFactory(const RecordingParts& recording) {
    const auto parts = recording.Parts();
    return std::make_shared<PersonImplFactory>(parts.behindPositionChecker, parts.canAttack, parts.deathProvider,
                                               parts.gapCalculator, parts.handlerProcessor,
                                               parts.hitPlaceDamageProvider, parts.hittable, parts.pathItemImplFactory,
                                               parts.rotationProvider, parts.velocityProvider);
}

class PersonImplTest : public EngineFixture {
protected:
    RecordingParts recording;
    // Distance 40, ground level 1, facing backward, id 7. The values come back in the checks: 40
    // in the itemFactory.Create line, the flag as 1 in the velocity and rotation lines, and 7 from
    // Id().
    const PersonParameters spawnedBackward{40.0f, 1, true, 7};
};

// The order of the three calls is the point: direction and rotation are set first, so the inner
// item is never created for a person that still faces the wrong way.
TEST_F(PersonImplTest, APersonSpawnedBackwardIsTurnedBeforeItsInnerItemIsCreated) {
    const auto person = MakeFactory(recording)->Create(spawnedBackward, ItemKind::Dog);
    EXPECT_EQ(*recording.calls,
              (Calls{"velocity.SetBackwardDirection 1", "rotation.SetRotation 1", "itemFactory.Create Dog 40.000000"}));
    EXPECT_TRUE(person->BackwardDirection());
    // The id is read from the concrete class, so the person is cast back to it first.
    EXPECT_EQ(std::dynamic_pointer_cast<PersonImpl>(person)->Id(), 7);
}

// The factory keeps no person: two calls give two objects. Both still use the factory's single set
// of parts, so a Die on each shows up as two calls to the same death part.
TEST_F(PersonImplTest, EveryCreateMakesANewCoreOverTheSameParts) {
    const auto factory = MakeFactory(recording);
    const auto first = factory->Create(spawnedBackward, ItemKind::Dog);
    const auto second = factory->Create(spawnedBackward, ItemKind::Dog);
    EXPECT_FALSE(Platform::Engine::SameObject(first, second));
    recording.calls->clear();
    first->Die();
    second->Die();
    EXPECT_EQ(*recording.calls, (Calls{"death.Die", "death.Die"}));
}

// The core and the facade answer these by themselves: the list stays empty, so no part is asked.
// The person is not detectable even for itself.
TEST_F(PersonImplTest, ABarePersonIsDetectedByNobodyAndIsWorthNothing) {
    const auto person = MakeFactory(recording)->Create(spawnedBackward, ItemKind::Dog);
    const auto facade = std::make_shared<DogFacade>(*MakeFactory(recording), spawnedBackward);
    recording.calls->clear();
    EXPECT_FALSE(person->IsDetectableFor(person));
    EXPECT_FALSE(facade->IsDetectableFor(person));
    EXPECT_EQ(person->Score(), 0);
    EXPECT_EQ(facade->Score(), 0);
    EXPECT_TRUE(recording.calls->empty());
}

// The new parameters ask for distance 55, level 3, forward and id 8. Only the distance and the
// level reach a part: neither velocity nor rotation is called, and the person still faces
// backward. The task is already complete on return, so a caller may rely on the new position
// without waiting.
TEST_F(PersonImplTest, ReUseMovesTheInnerItemAtOnceAndKeepsTheDirection) {
    const auto person = MakeFactory(recording)->Create(spawnedBackward, ItemKind::Dog);
    recording.calls->clear();
    const auto reUse = person->ReUseAsync(PersonParameters(55.0f, 3, false, 8));
    EXPECT_TRUE(reUse.IsCompletedSuccessfully());
    EXPECT_EQ(*recording.calls, (Calls{"item.SetPosition 55.000000 3"}));
    EXPECT_TRUE(person->BackwardDirection());
}

// Which part answers each person member; the facade must reach the same part through its core.
struct Forward {
    // Used only in the failure trace; overloads are told apart by their parameters in brackets.
    std::string member;
    std::function<void(IPerson&)> call;
    // The exact line the part must record, arguments included: flags appear as 0 or 1 and floats
    // with six decimals, so 5.0f is written as 5.000000.
    std::string answeredBy;
};

// The table and the target are static, so they are built on the first call and live until the
// program ends. That also lets the lambdas use `target` without capturing it. A new member of
// IPerson needs a row here, since nothing else in this test would notice that it is missing.
const std::vector<Forward>& Forwards() {
    static const auto target = std::make_shared<Gameplay::HasDistance>(3.0f);
    static const std::vector<Forward> forwards = {
        {.member = "ItemKind", .call = [](IPerson& p) { (void)p.ItemKind(); }, .answeredBy = "item.ItemKind"},
        {.member = "AwaitPositionedAsync",
         .call = [](IPerson& p) { p.AwaitPositionedAsync().Forget(); },
         .answeredBy = "item.AwaitPositionedAsync"},
        {.member = "IsItBehindMe",
         .call = [](IPerson& p) { (void)p.IsItBehindMe(*target); },
         .answeredBy = "behind.IsItBehindMe"},
        {.member = "SetPositionAsync",
         .call = [](IPerson& p) { p.SetPositionAsync(5.0f, 2).Forget(); },
         .answeredBy = "item.SetPositionAsync 5.000000 2"},
        {.member = "SetPosition(distance, level)",
         .call = [](IPerson& p) { p.SetPosition(6.0f, 1); },
         .answeredBy = "item.SetPosition 6.000000 1"},
        {.member = "SetPosition(distance)",
         .call = [](IPerson& p) { p.SetPosition(7.0f); },
         .answeredBy = "item.SetPosition 7.000000"},
        {.member = "Distance", .call = [](IPerson& p) { (void)p.Distance(); }, .answeredBy = "item.Distance"},
        {.member = "GroundLevel", .call = [](IPerson& p) { (void)p.GroundLevel(); }, .answeredBy = "item.GroundLevel"},
        {.member = "Destroy", .call = [](IPerson& p) { p.Destroy(); }, .answeredBy = "item.Destroy"},
        {.member = "Destroyed", .call = [](IPerson& p) { (void)p.Destroyed(); }, .answeredBy = "item.Destroyed"},
        {.member = "SetBackwardDirection",
         .call = [](IPerson& p) { p.SetBackwardDirection(false); },
         .answeredBy = "velocity.SetBackwardDirection 0"},
        {.member = "GetGapTo", .call = [](IPerson& p) { (void)p.GetGapTo(*target); }, .answeredBy = "gaps.GetGapTo"},
        {.member = "GetAbsGapTo",
         .call = [](IPerson& p) { (void)p.GetAbsGapTo(*target); },
         .answeredBy = "gaps.GetAbsGapTo"},
        {.member = "IsGapGreater",
         .call = [](IPerson& p) { (void)p.IsGapGreater(1.0f, 2.0f); },
         .answeredBy = "gaps.IsGapGreater"},
        {.member = "IsAlive", .call = [](IPerson& p) { (void)p.IsAlive(); }, .answeredBy = "death.IsAlive"},
        {.member = "Died", .call = [](IPerson& p) { (void)p.Died(); }, .answeredBy = "death.Died"},
        {.member = "Die", .call = [](IPerson& p) { p.Die(); }, .answeredBy = "death.Die"},
        {.member = "Attack(damage)",
         .call = [](IPerson& p) { (void)p.Attack(std::shared_ptr<Persons::Damage::IDamagePerHit>()); },
         .answeredBy = "attack.Attack damage"},
        {.member = "Attack", .call = [](IPerson& p) { (void)p.Attack(); }, .answeredBy = "attack.Attack"},
        {.member = "AttackNoHit",
         .call = [](IPerson& p) { (void)p.AttackNoHit(); },
         .answeredBy = "attack.AttackNoHit"},
        {.member = "AwaitDodgeAsync",
         .call = [](IPerson& p) { p.AwaitDodgeAsync().Forget(); },
         .answeredBy = "attack.AwaitDodgeAsync"},
        {.member = "Kill", .call = [](IPerson& p) { (void)p.Kill(); }, .answeredBy = "attack.Kill"},
        {.member = "SetRotation(backward, angle)",
         .call = [](IPerson& p) { p.SetRotation(true, 90.0f); },
         .answeredBy = "rotation.SetRotation 1 90.000000"},
        {.member = "SetRotation(backward)",
         .call = [](IPerson& p) { p.SetRotation(false); },
         .answeredBy = "rotation.SetRotation 0"},
        {.member = "Velocity", .call = [](IPerson& p) { (void)p.Velocity(); }, .answeredBy = "velocity.Velocity"},
        {.member = "SetVelocity",
         .call = [](IPerson& p) { p.SetVelocity(4.0f); },
         .answeredBy = "velocity.SetVelocity 4.000000"},
        {.member = "AwaitNextItemPassedAsync",
         .call = [](IPerson& p) { p.AwaitNextItemPassedAsync().Forget(); },
         .answeredBy = "handler.AwaitNextItemPassedAsync"},
        {.member = "AwaitNextItemHandledAsync",
         .call = [](IPerson& p) { p.AwaitNextItemHandledAsync().Forget(); },
         .answeredBy = "handler.AwaitNextItemHandledAsync"},
        {.member = "HitAsync",
         .call = [](IPerson& p) { p.HitAsync(Persons::Hits::HitParameters(JabRecord(), 0, nullptr, true)).Forget(); },
         .answeredBy = "hittable.HitAsync"},
        {.member = "IsDamageable",
         .call = [](IPerson& p) { (void)p.IsDamageable(Persons::Hits::HitPlace::Legs); },
         .answeredBy = "hitPlaces.IsDamageable"},
    };
    return forwards;
}

// One core and one facade go through the whole table, so the rows run on persons already changed
// by earlier ones. Destroy and Die come in the middle, and the members after them must still reach
// their parts: neither the core nor the facade blocks calls on a destroyed or dead person.
TEST_F(PersonImplTest, EachMemberIsAnsweredByItsPartDirectlyAndThroughAFacade) {
    const auto core = MakeFactory(recording)->Create(spawnedBackward, ItemKind::Dog);
    const auto facade = std::make_shared<DogFacade>(*MakeFactory(recording), spawnedBackward);
    for (const auto& forward : Forwards()) {
        // The pair type is spelled out because the facade is a pointer to DogFacade, and both
        // entries of the list must have the same type.
        for (const auto& [subject, person] : {std::pair<std::string, std::shared_ptr<IPerson>>{"core", core},
                                              std::pair<std::string, std::shared_ptr<IPerson>>{"facade", facade}}) {
            SCOPED_TRACE(forward.member + " on the " + subject);
            // Drops the calls from creation and from the previous row, so that the list must hold
            // exactly one line after the call. A member that asked a second part as well would
            // fail here.
            recording.calls->clear();
            forward.call(*person);
            EXPECT_EQ(*recording.calls, Calls{forward.answeredBy});
        }
    }
}

}  // namespace
}  // namespace Kavu::Testing
