/*
 * Plays teleport arrivals and departures in a headless scene and checks when the character is
 * hidden or shown and how the teleport ends. Build creates a scene named Hub with a player, a
 * normal and a bloody teleport, and a dependency injection scope that holds test doubles for the
 * animator and the sound. Most tests create a presenter from the factory resolved in that scope,
 * start TeleportAsync and step simulated time. Results are read from the character's scale, the
 * animator flag, the playthrough provider and the engine's event log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/IKavuAnimator.h"
#include "app/TeleportCollectionController.h"
#include "app/TeleportController.h"
#include "app/TeleportInstaller.h"
#include "app/TeleportPresenterFactory.h"
#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "core/di/KavuComponent.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::Application {
namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Async = Kavu::Platform::Async;
using Episodes::Playthrough::IPlaythroughProvider;
using Episodes::Playthrough::Playthrough;
using Episodes::Playthrough::PlaythroughProvider;
using Episodes::Playthrough::TeleportKind;
using Platform::Engine::Vector3;

// Passes calls to its own scene object and transform, so a scale set through the interface is the
// one that the fixture's Scale reads.
class CharacterController : public Core::DI::Components::KavuComponent,
                            public virtual Gameplay::ISceneObjectController {
public:
    void SetSceneObjectActive(bool value) override { SceneObject().SetActive(value); }
    Eng::Transform& Transform() override { return Component::Transform(); }
};

// Starts disabled and keeps just the enabled flag; the other calls do nothing.
class RecordingAnimator : public virtual Core::Animations::IKavuAnimator<>, public virtual Eng::Managed {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    void SlowMotion(std::int32_t) override {}
    void FinishSlowMotion() override {}
    void EnableMirror(bool) override {}
    void SetParameter(Generated::Enums::Animators::Parameters::AnimatorParameter) override {}

private:
    bool _enabled = false;
};

// Logs the requested kind and loop flag, then returns a finished task, so the sound adds no
// waiting to the times the tests measure.
class RecordingTeleportSound : public virtual TeleportPresenter::TeleportSoundController, public virtual Eng::Managed {
public:
    Async::Task<> PlayAsync(Audio::Sounds::Kinds::Teleport::TeleportSoundKind kind, bool loop) override {
        Eng::HeadlessEngine::Current().Record(
            "test", "TeleportSound", "Play",
            {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "True" : "False"}});
        return Async::CompletedTask();
    }
    void Stop() override {}
};

// The character's scope: what the rest of the character would register, then the teleport installer.
struct CharacterScope : public Core::DI::LifetimeScopes::Scope {
    // Configure registers these three, so they must be set in the component's setup callback,
    // before the scope is configured.
    std::shared_ptr<CharacterController> character;
    std::shared_ptr<RecordingAnimator> animator;
    std::shared_ptr<IPlaythroughProvider> playthroughProvider;

    void Configure(DI::ContainerBuilder& builder) override {
        builder.RegisterInstance(character).As<Gameplay::ISceneObjectController>();
        builder.RegisterInstance(animator).As<Core::Animations::IKavuAnimator<>>();
        builder.RegisterInstance(std::make_shared<RecordingTeleportSound>())
            .As<TeleportPresenter::TeleportSoundController>();
        // The copy lets the nested lambdas share ownership of the provider. Using the member there
        // would capture this and tie them to the scope's lifetime.
        auto provider = playthroughProvider;
        builder.RegisterValue<DI::Func<IPlaythroughProvider>>(
            [provider](DI::IResolver&) { return DI::Func<IPlaythroughProvider>([provider] { return provider; }); });
        Scope::Configure(builder);
    }

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<TeleportInstaller>();
    }
};

// The object names form part of the paths the tests look up, such as
// Hub/Root/Teleports/Normal/Effect, so renaming a child breaks those checks. Both particle systems
// are assigned in the setup callback.
std::shared_ptr<TeleportController> AddTeleport(Eng::SceneObject& parent, const std::string& name) {
    auto object = parent.CreateChild(name);
    auto effect = object->CreateChild("Effect")->AddComponent<Eng::ParticleSystem>();
    auto after = object->CreateChild("After")->AddComponent<Eng::ParticleSystem>();
    return object->AddComponent<TeleportController>([effect, after](auto& teleport) {
        teleport._teleportEffect = effect;
        teleport._afterTeleportEffect = after;
    });
}

class TeleportTest : public Testing::EngineFixture {
protected:
    // Creation order matters: the scope comes last because its setup needs the character, and the
    // factory is resolved once the scene is complete.
    void Build(Playthrough playthrough) {
        playthroughProvider = std::make_shared<PlaythroughProvider>(
            Progresses::Playthroughs::PlaythroughProgress(playthrough, TeleportKind::None));
        animator = std::make_shared<RecordingAnimator>();
        scene = Engine().BuildScene("Hub", [this](Eng::Scene& built) {
            auto root = built.CreateChild("Root");
            auto player = root->CreateChild("Player");
            character = player->AddComponent<CharacterController>();
            auto teleports = root->CreateChild("Teleports");
            auto normal = AddTeleport(*teleports, "Normal");
            auto bloody = AddTeleport(*teleports, "Bloody");
            collection = teleports->AddComponent<TeleportCollectionController>([normal, bloody](auto& c) {
                c._normalTeleport = normal;
                c._bloodyTeleport = bloody;
            });
            scope = root->AddComponent<CharacterScope>([this](CharacterScope& s) {
                s.character = character;
                s.animator = animator;
                s.playthroughProvider = playthroughProvider;
            });
        });
        factory = scope->Resolve<ITeleportPresenterFactory>();
    }

    // Visibility is judged by scale: zero means hidden and one means shown.
    Vector3 Scale() const { return character->SceneObject().Transform().LocalScale(); }

    std::shared_ptr<Eng::Scene> scene;
    std::shared_ptr<PlaythroughProvider> playthroughProvider;
    std::shared_ptr<RecordingAnimator> animator;
    std::shared_ptr<CharacterController> character;
    std::shared_ptr<TeleportCollectionController> collection;
    std::shared_ptr<CharacterScope> scope;
    std::shared_ptr<ITeleportPresenterFactory> factory;
};

TEST_F(TeleportTest, AnArrivalHidesTheCharacterAtOnceAndShowsItAtExactlyOneSecond) {
    Build(Playthrough::TutorialComplete);
    const auto presenter = factory->Create(TeleportationKind::Arrival);
    // Create alone hides an arriving character. Waiting until TeleportAsync could leave it visible
    // before its teleport has begun.
    EXPECT_EQ(Scale(), Vector3::Zero());

    const auto teleport = presenter->TeleportAsync(false);
    ExpectLogged({"test", "TeleportSound", "Play", {{"kind", "Teleport"}, {"loop", "False"}}});
    ExpectLogged({"object", "Hub/Root/Teleports/Normal/Effect", "ParticlesPlay", {}});
    // At 990 ms the character must still be hidden and at 1000 ms shown. The task goes on past
    // that point and ends at 990 + 10 + 490 + 10 = 1500 ms.
    RunFor(990);
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FALSE(animator->Enabled());
    RunFor(10);
    EXPECT_EQ(Scale(), Vector3::One());
    EXPECT_TRUE(animator->Enabled());
    ExpectLogged({"object", "Hub/Root/Teleports/Normal/After", "ParticlesPlay", {}});
    RunFor(490);
    EXPECT_FALSE(teleport.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(teleport.IsCompletedSuccessfully());
    ExpectLogged({"object", "Hub/Root/Teleports/Normal/Effect", "ParticlesStop", {}});
    ExpectNotLogged({"object", "Hub/Root/Teleports/Bloody/Effect", "ParticlesPlay", {}});
    // An arrival must leave the stored kind alone; it is a departure that writes it.
    EXPECT_EQ(playthroughProvider->TeleportKind(), TeleportKind::None);
}

TEST_F(TeleportTest, ADepartureRecordsItsKindExceptInTheTutorial) {
    struct Case {
        Playthrough playthrough;
        bool bloody;
        TeleportKind recorded;
    };
    // Playthrough::None is the tutorial case: its departure is bloody, yet the recorded kind has
    // to stay None.
    for (const auto& c : {Case{Playthrough::None, true, TeleportKind::None},
                          Case{Playthrough::EasyComplete, false, TeleportKind::Normal},
                          Case{Playthrough::EasyComplete, true, TeleportKind::Bloody}}) {
        SCOPED_TRACE(Platform::Text::EnumName(c.playthrough) + (c.bloody ? " bloody" : " normal"));
        Build(c.playthrough);
        const auto teleport = factory->Create(TeleportationKind::Departure)->TeleportAsync(c.bloody);
        // Checked before any time passes: the kind is stored as soon as the departure starts,
        // while the character is still visible.
        EXPECT_EQ(playthroughProvider->TeleportKind(), c.recorded);
        EXPECT_EQ(Scale(), Vector3::One());
        Await(teleport);
        EXPECT_EQ(Scale(), Vector3::Zero());
        EXPECT_FALSE(animator->Enabled());
        // The next round builds another scene called Hub, so this one has to go first.
        Engine().UnloadScene(scene);
    }
    ExpectLogged({"object", "Hub/Root/Teleports/Bloody/Effect", "ParticlesPlay", {}});
}

TEST_F(TeleportTest, AMissingActionFailsBeforeAnyEffectPlays) {
    Build(Playthrough::EasyComplete);
    // Goes past the presenter to hand the collection an empty action. The error has to come before
    // the effect starts, or particles would play for a teleport that cannot finish.
    Testing::ExpectKavuException([this] { static_cast<void>(collection->ShowTeleportAsync(false, {})); },
                                 "Argument cannot be null", {"argumentName", "origin"});
    ExpectNotLogged({"object", "", "ParticlesPlay", {}});
}

TEST_F(TeleportTest, ATeleportWhoseSceneIsUnloadedStopsQuietly) {
    Build(Playthrough::EasyComplete);
    const auto teleport = factory->Create(TeleportationKind::Arrival)->TeleportAsync(true);
    // 500 ms falls before the 1000 ms at which an arrival shows the character. The further 1500 ms
    // passes both that moment and the normal end, so a continuation that outlived the scene would
    // have enabled the animator.
    RunFor(500);
    Engine().UnloadScene(scene);
    RunFor(1500);
    EXPECT_TRUE(teleport.IsCanceled());
    EXPECT_FALSE(animator->Enabled());
}

}  // namespace
}  // namespace Kavu::Brask::Application
