/*
 * Tests the player's skin, weapon, sound and effect components on real scene objects, and reads
 * much of the outcome back from the engine's event log. The usual path is to build an object, take
 * a mark in the log, make the calls and compare the records written after the mark, which shows
 * the order of effects and also their absence. Setup order matters: the skins are added before the
 * controller that looks them up, and a speaker before the sound component that plays on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "persons/player/effects/PlayerEffectController.h"
#include "persons/player/skins/PlayerSkin.h"
#include "persons/player/skins/PlayerSkinController.h"
#include "persons/player/skins/PlayerSkinsController.h"
#include "persons/player/sounds/EmptyPlayerRunAnimationSoundController.h"
#include "persons/player/sounds/PlayerAnimationSoundController.h"
#include "persons/player/sounds/PlayerRunAnimationSoundController.h"
#include "persons/player/weapons/SawController.h"
#include "persons/player/weapons/WeaponController.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Players = Kavu::Brask::Gameplay::Items::Persons::Players;
namespace Eng = Kavu::Platform::Engine;
using Players::Skins::PlayerSkin;

class PlayerSkinsWeaponsAndSoundsTest : public Kavu::Testing::WidgetFixture {
protected:
    // A skin component of one part on `object`.
    std::shared_ptr<Eng::SceneObject> AddSkin(Eng::SceneObject& object, PlayerSkin skin) {
        auto part = object.CreateChild("Part" + std::to_string(++_parts));
        object.AddComponent<Players::Skins::PlayerSkinController>([&](Players::Skins::PlayerSkinController& c) {
            c._skinElements = {part};
            c._skin = skin;
        });
        return part;
    }

    // Flattens the audio records from index `from` on into "verb clip" strings in log order. The
    // empty verb in the query lets records of different verbs through. A record that names no clip
    // keeps the separating space, hence the expected entry "Stop " for a source that has not been
    // given a clip yet.
    std::vector<std::string> AudioVerbs(const std::string& subject, std::size_t from) {
        std::vector<std::string> verbs;
        for (const auto* record :
             Engine().Events().Find({.channel = "audio", .subject = subject, .verb = "", .fields = {}}, from)) {
            // Volume changes are dropped so that the expected lists hold just the starts, stops
            // and ends of clips.
            if (record->verb != "SetVolume") {
                std::string clip;
                for (const auto& [key, value] : record->fields) {
                    if (key == "clip") {
                        clip = value;
                    }
                }
                verbs.push_back(record->verb + " " + clip);
            }
        }
        return verbs;
    }

private:
    int _parts = 0;
};

TEST_F(PlayerSkinsWeaponsAndSoundsTest, SkinsAreFoundByTheirSkinAndTheCurrentOneIsTakenOffBeforeAnotherGoesOn) {
    const auto player = scene->CreateChild("Player");
    const auto gameplay = AddSkin(*player, PlayerSkin::Gameplay);
    const auto hospital = AddSkin(*player, PlayerSkin::Hospital);
    const auto skins = player->AddComponent<Players::Skins::PlayerSkinsController>();

    skins->Apply(PlayerSkin::Hospital);
    EXPECT_TRUE(hospital->ActiveSelf());
    const auto mark = Engine().Events().Mark();
    skins->Apply(PlayerSkin::Hospital);
    // Putting on the skin already worn still takes it off first, so the part goes False and then
    // True.
    ExpectSequence({{.channel = "object", .subject = "*/Part2", .verb = "SetActive", .fields = {{"value", "False"}}},
                    {.channel = "object", .subject = "*/Part2", .verb = "SetActive", .fields = {{"value", "True"}}}});
    // The sequence alone would not rule out further toggles; counting from the mark holds the
    // second Apply to exactly two SetActive calls.
    EXPECT_EQ(Engine()
                  .Events()
                  .Find({.channel = "object", .subject = "*/Part2", .verb = "SetActive", .fields = {}}, mark)
                  .size(),
              2u);
    skins->Apply(PlayerSkin::Gameplay);
    EXPECT_FALSE(hospital->ActiveSelf());
    EXPECT_TRUE(gameplay->ActiveSelf());

    // With no skin component on the object the lookup fails, and the exception carries the
    // requested skin as data.
    const auto bare = scene->CreateChild("Bare")->AddComponent<Players::Skins::PlayerSkinsController>();
    const auto data = Kavu::Testing::ExpectKavuException([&] { bare->Apply(PlayerSkin::Gameplay); },
                                                         "Skin controller not found", {"skin"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "skin"), "Gameplay");
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest, TwoComponentsOfOneSkinFailTheWakeWithTheSkin) {
    const auto player = scene->CreateChild("Player");
    AddSkin(*player, PlayerSkin::Hospital);
    AddSkin(*player, PlayerSkin::Hospital);
    // The duplicate is not expected to come out of AddComponent as an exception: it appears as an
    // error line with the message first and the shared skin below it.
    player->AddComponent<Players::Skins::PlayerSkinsController>();
    ExpectErrorLine("Duplicate skin controller\nskin: Hospital");
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest, TheLastWeaponCallDecidesWhetherThePlayerIsArmedAndADisarmedSawDropsOutOfHand) {
    const auto player = scene->CreateChild("Player");
    const auto roadSign = player->CreateChild("RoadSign");
    const auto saw = player->CreateChild("Saw");
    // Both weapons start hidden, so a part found active later was shown by one of the calls below.
    roadSign->SetActive(false);
    saw->SetActive(false);
    const auto weapons =
        player->AddComponent<Players::Weapons::WeaponController>([&](Players::Weapons::WeaponController& c) {
            c._roadSignBar = roadSign;
            c._saw = saw;
        });

    // The armed flag follows the latest call, not what is visible: after ShowSaw(true) and
    // ShowRoadSign(false) the saw is still shown, yet HasWeapon is false.
    weapons->ShowSaw(true);
    weapons->ShowRoadSign(false);
    EXPECT_TRUE(saw->ActiveSelf());
    EXPECT_FALSE(weapons->HasWeapon());
    weapons->ShowRoadSign(true);
    EXPECT_TRUE(weapons->HasWeapon());
    weapons->RemoveWeapon();
    EXPECT_FALSE(weapons->HasWeapon());
    EXPECT_FALSE(saw->ActiveSelf());
    EXPECT_FALSE(roadSign->ActiveSelf());
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest, ADisarmedSawLeavesTheHandWhereItIsAndFalls) {
    const auto player = scene->CreateChild("Player");
    // The turned and shifted parent makes local and world poses differ. The saw's height is 1 + 1
    // = 2 and its 0.5 offset along x ends up along z, so a detach that kept the local values
    // instead of the world pose would fail the checks below.
    player->Transform().SetPositionAndRotation({5.0f, 1.0f, 0.0f}, Eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const auto saw = player->CreateChild("Saw");
    saw->Transform().SetLocalPosition({0.5f, 1.0f, 0.0f});
    const auto body = saw->AddComponent<Kavu::Platform::Physics::RigidBody>();
    const auto controller = saw->AddComponent<Players::Weapons::SawController>();
    EXPECT_FALSE(body->UseGravity());
    // The world pose is read before Disarm because afterwards there is no parent left to work it
    // out from.
    const auto position = saw->Transform().Position();
    const auto rotation = saw->Transform().Rotation();

    controller->Disarm();

    EXPECT_EQ(saw->Transform().Parent(), nullptr);
    EXPECT_TRUE(body->UseGravity());
    const auto after = saw->Transform().Position();
    EXPECT_NEAR(after.x, position.x, 1e-5f);
    EXPECT_NEAR(after.y, position.y, 1e-5f);
    EXPECT_NEAR(after.z, position.z, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(std::abs(Eng::Quaternion::Dot(saw->Transform().Rotation(), rotation)), 1.0f, 1e-5f);
    // Gravity acts once frames run, so the unchanged position has to be checked before this and
    // the fall after it.
    RunFrames(2);
    EXPECT_LT(saw->Transform().Position().y, position.y);
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest, RunLoopsGoOnUnrestartedAndSwitchOnlyForTheOtherLoop) {
    const auto player = scene->CreateChild("Player");
    AddSpeaker(*player);
    const auto sounds = player->AddComponent<Players::Sounds::PlayerRunAnimationSoundController>(
        [](Players::Sounds::PlayerRunAnimationSoundController& c) {
            c._runSound = MakeClip("Run", 1.0f);
            c._fastRunSound = MakeClip("FastRun", 1.0f);
        });
    const auto mark = Engine().Events().Mark();

    sounds->Run();
    // 1500 ms outlasts the one-second clip. The list below has no "Ended Run", so the clip loops,
    // and the second Run adds no record because that loop is already playing.
    RunFor(1500);
    sounds->Run();
    sounds->FastRun();
    // Disabling and the later Stop together leave a single "Stop FastRun", and the Run between
    // them starts nothing.
    sounds->SetEnabled(false);
    sounds->Run();
    sounds->Stop();

    EXPECT_EQ(AudioVerbs("*/Player", mark),
              (std::vector<std::string>{"Stop ", "Play Run", "Stop Run", "Play FastRun", "Stop FastRun"}));
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest,
       ABrokenLegCriesOutWhenTheBreakEndsOrAnotherCueTakesTheSourceAndNotWhenDisabled) {
    const auto player = scene->CreateChild("Player");
    AddSpeaker(*player);
    const auto sounds = player->AddComponent<Players::Sounds::PlayerAnimationSoundController>(
        [](Players::Sounds::PlayerAnimationSoundController& c) {
            c._breakLegSound = MakeClip("Break", 0.5f);
            c._breakLegPainSound = MakeClip("Pain", 0.5f);
            c._stepSound = MakeClip("Step", 0.5f);
        });
    auto mark = Engine().Events().Mark();
    sounds->BreakLeg();
    // 600 ms runs past the 0.5 s break clip, so its end is reported and the cry follows on the
    // same source.
    RunFor(600);
    EXPECT_EQ(AudioVerbs("*/Player", mark),
              (std::vector<std::string>{"Stop ", "Play Break", "Ended Break", "Play Pain"}));

    // Lets the cry run out as well. The next cue still logs "Stop Pain", since the source keeps
    // its last clip after that clip has ended.
    RunFor(600);
    mark = Engine().Events().Mark();
    sounds->BreakLeg();
    // No frame passes between the two calls. Step cuts the break short and starts its own clip,
    // but the cry owed by the break then takes the source at once, so "Play Pain" comes last.
    sounds->Step();
    EXPECT_EQ(AudioVerbs("*/Player", mark), (std::vector<std::string>{"Stop Pain", "Play Break", "Stop Break",
                                                                      "Play Step", "Stop Step", "Play Pain"}));

    // Stopping and disabling come before the new mark, which keeps their own records out of the
    // list that must stay empty.
    sounds->Stop();
    sounds->SetEnabled(false);
    mark = Engine().Events().Mark();
    sounds->BreakLeg();
    RunFor(600);
    EXPECT_EQ(AudioVerbs("*/Player", mark), std::vector<std::string>{});
}

TEST_F(PlayerSkinsWeaponsAndSoundsTest,
       TheEmptyRunComponentIsSilentAndTheFastRunEffectPlaysWithItsChildrenWithoutTapSounds) {
    const auto player = scene->CreateChild("Player");
    AddSpeaker(*player);
    const auto empty = player->AddComponent<Players::Sounds::EmptyPlayerRunAnimationSoundController>();
    const auto mark = Engine().Events().Mark();
    // The component is already disabled without any call from the test.
    EXPECT_FALSE(empty->Enabled());
    empty->Run();
    empty->FastRun();
    empty->Stop();
    EXPECT_EQ(AudioVerbs("*/Player", mark), std::vector<std::string>{});

    player->AddComponent<Eng::ParticleSystem>();
    // The child has its own particle system, so one PlayEffect must show up in the log for both
    // paths.
    player->CreateChild("Sparks")->AddComponent<Eng::ParticleSystem>();
    const auto effect = player->AddComponent<Players::Effects::PlayerEffectController>();
    effect->PlayEffect();
    ExpectLogged({.channel = "object", .subject = "*/Player", .verb = "ParticlesPlay", .fields = {}});
    ExpectLogged({.channel = "object", .subject = "*/Player/Sparks", .verb = "ParticlesPlay", .fields = {}});
    // The mark from the start of the test is reused, so this covers the effect as well as the
    // silent run component.
    EXPECT_EQ(AudioVerbs("*/Player", mark), std::vector<std::string>{});
}

}  // namespace
