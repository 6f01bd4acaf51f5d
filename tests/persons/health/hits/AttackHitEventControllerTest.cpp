/*
 * Checks the component that turns animation events into blows. An event's text names the attack
 * clip and may add a blow index and a flag; the controller looks up the clip's record, asks for
 * the item within reach and calls its HitAsync with the damage it is armed with. The fixture
 * replaces the record provider and the reached item with its own classes and delivers events
 * through the controller's own event table. Later tests cover bad texts, subscribers, failed
 * reactions, and the sibling component that starts an interaction on a collide event.
 */
#include "persons/health/hits/AttackHitEventController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/di/instances/ReachedFunc.h"
#include "core/utils/logs/KavuException.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/hits/CollisionEventController.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/persons/health/hits/HitFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/PersonStub.h"

namespace {

namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
namespace Damage = Kavu::Brask::Gameplay::Items::Persons::Damage;
namespace Parameters = Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::DI::Instances::ReachedFunc;
using Kavu::Testing::AttackAnimationClip;
using Kavu::Testing::TestAttackParameters;

// The defender: keeps every blow and hands back a reaction the test ends.
class Defender : public Kavu::Testing::PersonStub {
public:
    // Returns the task of a completion source, so the reaction stays pending until the test
    // completes it. That makes it possible to tell a started reaction from a finished one.
    Kavu::Platform::Async::Task<> HitAsync(Hits::HitParameters hitParameters) override {
        hits.push_back(hitParameters);
        return reaction.GetTask();
    }

    std::vector<Hits::HitParameters> hits;
    Kavu::Platform::Async::CompletionSource<> reaction;
};

// Failing from inside a coroutine, as a defender's reaction does.
class FailingDefender : public Kavu::Testing::PersonStub {
public:
    Kavu::Platform::Async::Task<> HitAsync(Hits::HitParameters) override {
        throw Kavu::Brask::Core::Utils::Logs::KavuException("No die animation");
        // Never reached, but it makes the function a coroutine: the exception ends up in the
        // returned task instead of being thrown at the caller. Without this line the error would
        // surface in the middle of the event.
        co_return;
    }
};

class Records : public virtual Parameters::IAttackAnimationParametersProvider<>, public virtual Eng::Managed {
public:
    // A clip without a record is an error that carries the clip, not a null result, so the
    // controller's failure can be checked by name.
    std::shared_ptr<Parameters::IAttackParameters> GetAttackAnimationParameters(AttackAnimationClip clip) override {
        const auto found = records.find(clip);
        if (found == records.end()) {
            throw Kavu::Brask::Core::Utils::Logs::KavuException("No attack animation parameters for clip")
                .SetData("clip", clip);
        }
        return found->second;
    }

    // Two clips have records. Uppercut is a valid clip left out here, which gives the bad text
    // test its missing record. BoHitCombo sets no effect, and the first test sees the default as
    // Normal.
    std::map<AttackAnimationClip, std::shared_ptr<Parameters::IAttackParameters>> records{
        {AttackAnimationClip::KickHigh,
         std::make_shared<TestAttackParameters>(TestAttackParameters::Row{
             .key = AttackAnimationClip::KickHigh, .place = Hits::HitPlace::Legs, .effect = Hits::HitEffect::Bloody})},
        {AttackAnimationClip::BoHitCombo, std::make_shared<TestAttackParameters>(TestAttackParameters::Row{
                                              .key = AttackAnimationClip::BoHitCombo, .place = Hits::HitPlace::Body})}};
};

class AttackHitEventControllerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller =
            Engine().CreateScene("Level")->CreateChild("Player")->AddComponent<Hits::AttackHitEventController>();
        // The lambda reads the member at the time of the call, so a test may replace reached after
        // Construct and the next blow goes to the new item. The counter shows whether the
        // controller asked at all.
        controller->Construct(ReachedFunc<Hits::IHittableItem>([this] {
                                  ++reads;
                                  return reached;
                              }),
                              records);
    }

    // Goes through AnimationEvents, so the binding of function names is tested along with the
    // handlers. A name that matches no row does nothing and reports nothing, so a misspelt name
    // here would look like an event without effect.
    void Fire(const std::string& function, const std::string& text) {
        for (const auto& row : controller->AnimationEvents()) {
            if (row.function == function) {
                row.receive(*controller, text);
            }
        }
    }

    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<Defender> defender = std::make_shared<Defender>();
    // Initialised from defender, so it has to be declared after it; members are initialised in the
    // order of declaration.
    std::shared_ptr<Hits::IHittableItem> reached = defender;
    std::shared_ptr<Hits::AttackHitEventController> controller;
    int reads = 0;
};

// The text is split at underscores into clip, index and flag. KickHigh has no index and gets 0;
// BoHitCombo_1_NoHitEffect gives index 1 and turns the record's effect into None. Further parts
// that are not that flag are ignored, as BoHitCombo_3_Other_Parts shows.
TEST_F(AttackHitEventControllerTest, TheEventTextGivesTheBlowsIndexAndWhetherItShowsTheRecordsEffect) {
    const auto damage = std::make_shared<Damage::DamagePerHit>(25);
    controller->SetDamagePerHit(damage);
    struct Row {
        const char* text;
        std::int32_t index;
        Hits::HitPlace place;
        Hits::HitEffect effect;
    };
    const Row rows[] = {
        {.text = "KickHigh", .index = 0, .place = Hits::HitPlace::Legs, .effect = Hits::HitEffect::Bloody},
        {.text = "BoHitCombo_2", .index = 2, .place = Hits::HitPlace::Body, .effect = Hits::HitEffect::Normal},
        {.text = "BoHitCombo_1_NoHitEffect",
         .index = 1,
         .place = Hits::HitPlace::Body,
         .effect = Hits::HitEffect::None},
        {.text = "BoHitCombo_3_Other_Parts",
         .index = 3,
         .place = Hits::HitPlace::Body,
         .effect = Hits::HitEffect::Normal},
    };
    for (const auto& row : rows) {
        Fire("Hit", row.text);
    }
    // Asserted, not just expected, because the loop below indexes hits by row.
    ASSERT_EQ(defender->hits.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text);
        const auto& hit = defender->hits[i];
        EXPECT_EQ(hit.Index(), rows[i].index);
        EXPECT_EQ(hit.HitPlace(), rows[i].place);
        EXPECT_EQ(hit.HitEffect(), rows[i].effect);
        // Compares pointers: every blow carries the very object the controller was armed with, not
        // a copy.
        EXPECT_EQ(hit.DamagePerHit(), damage);
        EXPECT_EQ(hit.Sounds().HitSound(), Kavu::Brask::Gameplay::Audio::FightingSoundKind::Hit);
        EXPECT_EQ(hit.Sounds().BloodyHitSound(), Kavu::Brask::Gameplay::Audio::FightingSoundKind::BloodyHit);
        EXPECT_EQ(hit.Sounds().Pain(), Kavu::Brask::Gameplay::Audio::PainSoundKind::None);
    }
}

// Three events are fired: before arming, while armed and after disarming. Just the middle one may
// ask for the reached item, so reads ends at 1; an unarmed controller stops before the lookup.
TEST_F(AttackHitEventControllerTest, UnarmedItReadsNoReachedItemAndDisarmedAgainItStops) {
    Fire("Hit", "KickHigh");
    EXPECT_EQ(reads, 0);
    controller->SetDamagePerHit(std::make_shared<Damage::DamagePerHit>(25));
    Fire("Hit", "KickHigh");
    controller->ResetDamagePerHit();
    Fire("Hit", "KickHigh");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(defender->hits.size(), 1u);
}

TEST_F(AttackHitEventControllerTest, BadEventTextsAreAuthoringErrorsNamingWhatIsWrong) {
    controller->SetDamagePerHit(std::make_shared<Damage::DamagePerHit>(25));
    // Haymaker is not a clip at all, so converting the name fails. Uppercut below converts but has
    // no record, which is a different error with its own data.
    const auto unknown = Kavu::Testing::ExpectKavuException(
        [&] { controller->Hit("Haymaker"); }, "Cannot convert string to enum", {"source", "T", "InnerException"});
    EXPECT_EQ(Kavu::Testing::DataValue(unknown, "source"), "Haymaker");
    EXPECT_THROW(controller->Hit("BoHitCombo_x"), Eng::FormatError);
    // An underscore with nothing after it is an error too; the index defaults to 0 when the
    // underscore is missing as well.
    EXPECT_THROW(controller->Hit("BoHitCombo_"), Eng::FormatError);
    const auto missing = Kavu::Testing::ExpectKavuException([&] { controller->Hit("Uppercut"); },
                                                            "No attack animation parameters for clip", {"clip"});
    EXPECT_EQ(Kavu::Testing::DataValue(missing, "clip"), "Uppercut");
    // All of the bad texts must fail before a blow is dealt, so the defender has seen none.
    EXPECT_TRUE(defender->hits.empty());
}

// The order matters to subscribers: the controller calls HitAsync first and raises HitHappened
// afterwards, so the arguments can carry the reaction's task. Waiting for that task means waiting
// for the defender's animation.
TEST_F(AttackHitEventControllerTest, SubscribersGetTheDefendersReactionAndDodgesAreRaisedPerEvent) {
    controller->SetDamagePerHit(std::make_shared<Damage::DamagePerHit>(25));
    std::vector<Kavu::Platform::Async::Task<>> reactions;
    controller->HitHappened().Subscribe([&](const Hits::HitEventArgs& args) {
        // The defender's reaction has started already.
        EXPECT_EQ(defender->hits.size(), 1u);
        reactions.push_back(args.HitReactAnimationFinished());
    });
    int dodges = 0;
    controller->HitCanBeDodged().Subscribe([&] { ++dodges; });
    Fire("Hit", "KickHigh");
    Fire("Dodge", "");
    // The text of a dodge event plays no part; two events raise two notifications.
    Fire("Dodge", "ignored");
    ASSERT_EQ(reactions.size(), 1u);
    EXPECT_FALSE(reactions[0].IsCompleted());
    // Ending the defender's reaction completes the subscriber's task at once, without advancing
    // time.
    defender->reaction.TrySetResult();
    EXPECT_TRUE(reactions[0].IsCompleted());
    EXPECT_EQ(dodges, 2);
}

TEST_F(AttackHitEventControllerTest, AReactionNobodyAwaitsFailsAsAnErrorLine) {
    // Replaced after Construct, which works because the reached item is read anew for a blow.
    reached = std::make_shared<FailingDefender>();
    controller->SetDamagePerHit(std::make_shared<Damage::DamagePerHit>(25));
    Fire("Hit", "KickHigh");
    ASSERT_EQ(ErrorLines().size(), 1u);
    // rfind with position 0 matches at the start of the line only, so this is a prefix check. With
    // no subscriber to take the task, the failure has to surface in the log or it would be lost.
    EXPECT_EQ(ErrorLines()[0].rfind("Unobserved task error: ", 0), 0u);
    ExpectErrorLine("No die animation");
}

// A hydrant as the player's touch reaches it.
class Hydrant : public Kavu::Testing::PersonStub, public virtual Hits::IInteractableItem {
public:
    // Counts the call and returns a task that stays open until the test ends it.
    Kavu::Platform::Async::Task<> InteractAsync() override {
        ++interactions;
        return breaking.GetTask();
    }

    int interactions = 0;
    Kavu::Platform::Async::CompletionSource<> breaking;
};

TEST_F(AttackHitEventControllerTest, ACollideEventStartsTheReachedItemsInteractionWithoutWaitingForIt) {
    const auto hydrant = std::make_shared<Hydrant>();
    const auto collision = controller->SceneObject().AddComponent<Hits::CollisionEventController>();
    // The collision controller gets its own lookup, for interactable items, and does not use the
    // attack controller's reached item or its damage.
    collision->Construct(ReachedFunc<Hits::IInteractableItem>([hydrant] { return hydrant; }));
    for (const auto& row : collision->AnimationEvents()) {
        if (row.function == "Collide") {
            row.receive(*collision, "");
        }
    }
    // The handler has returned while breaking is still open, so the interaction was started but
    // not waited for.
    EXPECT_EQ(hydrant->interactions, 1);
    // The interaction fails long after the event is over; the error line shows that its task is
    // still being watched, though nothing awaits it here.
    hydrant->breaking.TrySetException(std::make_exception_ptr(std::runtime_error("sign stuck")));
    ExpectErrorLine("sign stuck");
}

}  // namespace
