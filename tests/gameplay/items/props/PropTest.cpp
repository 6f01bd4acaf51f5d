#include "gameplay/items/props/path_items/Prop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/controllers/PropController.h"
#include "gameplay/items/props/installations/PropInstaller.h"
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"
#include "gameplay/positioning/MovableInstaller.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Template.h"
#include "tests/gameplay/items/ItemSceneFixture.h"

namespace Kavu::Testing::ItemScene {
namespace {

namespace Props = Brask::Gameplay::Items::Props;
namespace Physics = Platform::Physics;
using Eng::Vector3;
using Gameplay::Spawning::PathItems::Factories::Props::PropParameters;
using Gameplay::Timings::Pendulum::PendulumKind;
using Props::Controllers::BreakableV2;
using Props::Controllers::PlaceToBreak;

// The prop's installers as its scope lists them, with fakes of the tap input last.
class TestPropScope : public Gameplay::PathPositionableScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Gameplay::MovableInstaller>()
            .RegisterInstaller<Gameplay::VerticalForcesInstaller>()
            .RegisterInstaller<Props::Installations::PropInstaller>()
            .RegisterInstaller<FakeUserInputInstaller>();
    }
};

class PropTest : public ItemSceneFixture {
protected:
    void SetUp() override {
        ItemSceneFixture::SetUp();
        striker = scene->CreateChild("Player");
        striker->Transform().SetPosition(Away);
        striker->AddComponent<Physics::SphereCollider>();
        auto body = striker->AddComponent<Physics::RigidBody>();
        body->SetIsKinematic(true);
        body->SetMass(2.0f);
    }

    std::shared_ptr<BreakableV2> AddVariant(Eng::SceneObject& root, const std::string& name) {
        auto variant = root.CreateChild(name);
        variant->AddComponent<Physics::BoxCollider>();
        variant->AddComponent<Eng::Renderer>();
        variant->AddComponent<Physics::RigidBody>()->SetIsKinematic(true);
        return variant->AddComponent<BreakableV2>([this](BreakableV2& b) {
            b.UseCollisionForce = true;
            b.CollisionForce = 150.0f;
            b.BrokenTemplates = {debris};
        });
    }

    // A prop as content builds one, spawned with or without a key at distance 100 and positioned.
    std::shared_ptr<Props::PathItems::Prop> Spawn(bool hasKey) {
        scope = MakeItemScope<TestPropScope>("Prop", [this](Eng::SceneObject& root) {
            root.AddComponent<Platform::Animation::Animator>();
            controller = root.AddComponent<Props::Controllers::PropController>();
            controller->_breakableHeavy = AddVariant(root, "Heavy");
            controller->_breakableLite = AddVariant(root, "Lite");
            controller->_effect = root.CreateChild("Effect")->AddComponent<Eng::ParticleSystem>();
            controller->_placeToBreak = PlaceToBreak::Top;
            rustKey = root.CreateChild("RustKey");
            rustKey->AddComponent<Brask::Gameplay::Items::RustKeys::Controllers::RustKeyController>();
        });
        const auto item =
            Await(scope->CreatePathItemAsync(PropParameters(100.0f, 0, hasKey, PendulumKind::Perfect1500)));
        // The spawner's registry holds its items; here the test does.
        spawned = std::dynamic_pointer_cast<Props::PathItems::Prop>(item);
        return spawned;
    }

    // Brings the striker into the prop and returns the moment of the break.
    std::int64_t Smash() {
        striker->Transform().SetPosition({100.0f, 0.0f, 0.0f});
        RunFrames(1);
        return Engine().NowUs();
    }

    std::int64_t TimeOf(const Eng::LogQuery& query, std::size_t from) {
        const auto found = Engine().Events().Find(query, from);
        return found.empty() ? -1 : found.front()->timeUs;
    }

    bool Active(const char* child) const {
        for (const auto& object : scope->SceneObject().Children()) {
            if (object->Name() == child) {
                return object->ActiveSelf();
            }
        }
        ADD_FAILURE() << "no child " << child;
        return false;
    }

    static constexpr Vector3 Away{100.0f, 50.0f, 0.0f};
    const std::shared_ptr<const Platform::Scenes::Template> debris =
        std::make_shared<const Platform::Scenes::Template>(Platform::Scenes::Template{"Debris", nullptr});
    std::shared_ptr<Eng::SceneObject> striker;
    std::shared_ptr<TestPropScope> scope;
    std::shared_ptr<Props::Controllers::PropController> controller;
    std::shared_ptr<Eng::SceneObject> rustKey;
    std::shared_ptr<Props::PathItems::Prop> spawned;
};

TEST_F(PropTest, AKeyPropShowsTheLiteVariantAndGivesItsKeyWhenTheKeyAnimationHasRunOut) {
    const auto prop = Spawn(true);
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(Active("Lite"));
    EXPECT_FALSE(Active("Heavy"));
    EXPECT_FALSE(rustKey->ActiveSelf());
    int collected = 0;
    keys->Collected().Subscribe([&] { ++collected; });

    const auto mark = Engine().Events().Mark();
    const std::int64_t broke = Smash();
    const auto sounds = std::string("Level/RunnerSounds");
    EXPECT_EQ(TimeOf({"audio", sounds, "Play", {{"clip", "KeyFound"}}}, mark), broke);
    EXPECT_TRUE(rustKey->ActiveSelf());
    EXPECT_TRUE(scope->SceneObject().FindComponent<Platform::Animation::Animator>()->Enabled());

    RunFor(3100);
    EXPECT_EQ(TimeOf({"audio", sounds, "Play", {{"clip", "DropKey"}}}, mark) - broke, 1000000);
    EXPECT_EQ(TimeOf({"object", "Level/Prop/Effect", "ParticlesPlay", {}}, mark) - broke, 1000000);
    EXPECT_EQ(TimeOf({"object", "Level/Prop/Effect", "ParticlesStop", {}}, mark) - broke, 3000000);
    EXPECT_FALSE(rustKey->ActiveSelf());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(keys->CollectedCount(), 1);
}

class PropWithALongKeySoundTest : public PropTest {
protected:
    PropWithALongKeySoundTest() { runnerClips[0].second = MakeClip("KeyFound", 1.5f); }
};

TEST_F(PropWithALongKeySoundTest, AKeySoundStillPlayingWhenTheKeyDropsIsCutAndTheKeyIsCollected) {
    Spawn(true);
    Smash();
    RunFor(3100);
    ExpectSequence({{"audio", "Level/RunnerSounds", "Play", {{"clip", "KeyFound"}}},
                    {"audio", "Level/RunnerSounds", "Stop", {{"clip", "KeyFound"}}},
                    {"audio", "Level/RunnerSounds", "Play", {{"clip", "DropKey"}}}});
    EXPECT_EQ(keys->CollectedCount(), 1);
}

class PropWithoutKeySoundsTest : public PropTest {
protected:
    PropWithoutKeySoundsTest() { runnerClips.clear(); }
};

TEST_F(PropWithoutKeySoundsTest, AMissingKeySoundEndsTheKeyAnimationWithoutTheKey) {
    Spawn(true);
    Smash();
    RunFor(3100);
    ExpectErrorLine("Audio clip for kind not found");
    EXPECT_EQ(keys->CollectedCount(), 0);
}

TEST_F(PropTest, AKeyPropWhoseSceneGoesBeforeTheKeyAnimationEndsGivesNoKey) {
    Spawn(true);
    Smash();
    RunFor(1500);
    Eng::Destroy(scope->SceneObject());
    RunFor(3000);
    EXPECT_EQ(keys->CollectedCount(), 0);
    ExpectNotLogged({"object", "Level/Prop/Effect", "ParticlesStop", {}});
}

TEST_F(PropTest, APropWithoutKeyShowsTheHeavyVariantAndPaysItsAwardWhenShown) {
    const auto prop = Spawn(false);
    EXPECT_TRUE(Active("Heavy"));
    EXPECT_FALSE(Active("Lite"));
    int breaks = 0;
    prop->Break().Subscribe([&] { ++breaks; });

    const auto mark = Engine().Events().Mark();
    Smash();
    RunFor(3100);
    EXPECT_EQ(breaks, 1) << "the heavy variant's break is the prop's";
    EXPECT_EQ(TimeOf({"audio", "Level/RunnerSounds", "Play", {}}, mark), -1);
    EXPECT_FALSE(rustKey->ActiveSelf());
    EXPECT_EQ(keys->CollectedCount(), 0);
    EXPECT_EQ(prop->Score(), 0);

    prop->ShowScoreAward();
    EXPECT_EQ(score->Score(), 300);
}

TEST_F(PropTest, APropAnswersFromItsPartsAndMovesAtOnceWhenReUsed) {
    const auto prop = Spawn(true);
    EXPECT_EQ(prop->ItemKind(), Gameplay::Items::ItemKind::Prop);
    EXPECT_EQ(prop->PendulumKind(), PendulumKind::Perfect1500);
    EXPECT_TRUE(prop->HasKey());
    EXPECT_EQ(prop->PlaceToBreak(), PlaceToBreak::Top);

    const auto move = prop->ReUseAsync(PropParameters(250.0f, 1, false, PendulumKind::Bad1000));
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_FLOAT_EQ(prop->Distance(), 250.0f);
    EXPECT_EQ(prop->GroundLevel(), 1);
    EXPECT_TRUE(prop->HasKey()) << "the key stays as created";
    EXPECT_TRUE(Active("Lite"));
}

}  // namespace
}  // namespace Kavu::Testing::ItemScene
