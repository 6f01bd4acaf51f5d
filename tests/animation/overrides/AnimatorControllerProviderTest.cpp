/*
 * Runs animator controller providers inside real scenes and reads the engine's event log to see
 * which override controllers reached the animator. SetUp registers the override assets that can be
 * found by path, MakeCharacter builds an object whose scope holds a loader and a test provider,
 * and Provider resolves that provider through its interface. A scope starts in the first
 * RunFrames, so whether a test sets a variant before or after that frame decides what it shows.
 * Applied turns the log into a count, usually from a mark taken just before the step under test.
 */
#include "animation/overrides/AnimatorControllerProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/overrides/AnimatorControllerLoader.h"
#include "animation/overrides/AnimatorOverrideInstaller.h"
#include "animation/overrides/AnimatorOverridesController.h"
#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace PlatformAnimation = Kavu::Platform::Animation;
namespace Eng = Kavu::Platform::Engine;
namespace Overrides = Kavu::Brask::Core::Animations::Overrides;
namespace Installers = Kavu::Brask::Core::DI::Installers;
using Kavu::Brask::Generated::Animators::Clips::DogAnimatorOverride;
using Kavu::Brask::Generated::Animators::Clips::ScorpionBossAnimatorOverride;
using Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using Kavu::Brask::Generated::Enums::Animators::States::DogAnimatorState;
using Kavu::Brask::Generated::Enums::Animators::States::ScorpionBossAnimatorState;

// Its one variant is also its default, so an untouched dog ends up with ZombieDogOverride.
class DogProvider final : public Overrides::AnimatorControllerProvider<DogAnimatorState, DogAnimatorOverride> {
public:
    using Inject = Kavu::Platform::DI::Args<std::shared_ptr<Overrides::IAnimatorControllerLoader>,
                                            std::shared_ptr<Overrides::IAnimatorOverridesController>>;
    // The parameters come in the order the Inject list names them, so a change to one has to be
    // made in both places.
    DogProvider(std::shared_ptr<Overrides::IAnimatorControllerLoader> loader,
                std::shared_ptr<Overrides::IAnimatorOverridesController> overridesController)
        : AnimatorControllerProvider(std::move(loader), std::move(overridesController)) {}

    // The state is ignored: no test here reads a clip.
    AttackAnimationClip GetClip(DogAnimatorState) override { return AttackAnimationClip::Bite; }

protected:
    DogAnimatorOverride DefaultAnimatorOverride() const override { return DogAnimatorOverride::Zombie; }
    // The asset name is the variant's name followed by this suffix: Zombie and DogOverride give
    // ZombieDogOverride, which SetUp registers.
    std::string OverrideNameSuffix() const override { return "DogOverride"; }
};

// Serves the tests that need a choice: NoBo and Bo have assets, while Electric is a variant
// without one.
class ScorpionProvider final
    : public Overrides::AnimatorControllerProvider<ScorpionBossAnimatorState, ScorpionBossAnimatorOverride> {
public:
    using Inject = DogProvider::Inject;
    ScorpionProvider(std::shared_ptr<Overrides::IAnimatorControllerLoader> loader,
                     std::shared_ptr<Overrides::IAnimatorOverridesController> overridesController)
        : AnimatorControllerProvider(std::move(loader), std::move(overridesController)) {}

    AttackAnimationClip GetClip(ScorpionBossAnimatorState) override { return AttackAnimationClip::BoHitBody; }

protected:
    // Differs from the Bo that the tests set by hand, so the log can tell a default load from an
    // explicit one.
    ScorpionBossAnimatorOverride DefaultAnimatorOverride() const override { return ScorpionBossAnimatorOverride::NoBo; }
    std::string OverrideNameSuffix() const override { return "ScorpionBossOverride"; }
};

// Puts the loader and the provider into the character's own scope; the provider's constructor
// takes the loader.
template <class TProvider>
class ProviderInstaller : public Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Overrides::AnimatorControllerLoader>().RegisterSingleton<TProvider>();
    }
};

// TAnimatorState has to be the state enum TProvider is built on, because the override installer is
// chosen by the state alone.
template <class TAnimatorState, class TProvider>
class OverriddenCharacterScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Overrides::AnimatorOverrideInstaller<TAnimatorState>>();
        registrar.RegisterInstaller<ProviderInstaller<TProvider>>();
    }
};

class AnimatorControllerProviderTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The gaps matter as much as the names: nothing is registered for Electric or for a dog
        // variant numbered 7, and the failure tests rely on that.
        for (const auto* name : {"ZombieDogOverride", "NoBoScorpionBossOverride", "BoScorpionBossOverride"}) {
            Kavu::Platform::Scenes::Resources::Register(
                PlatformAnimation::AnimatorOverrideAsset::ResourcePath(name),
                std::make_shared<PlatformAnimation::AnimatorOverrideAsset>(
                    PlatformAnimation::AnimatorOverrideAsset{.name = name, .baseController = base, .clips = {}}));
        }
    }

    // The character's object: its animator, its overrides controller and its scope, activated as one batch.
    template <class TAnimatorState, class TProvider>
    std::shared_ptr<Eng::SceneObject> MakeCharacter(const std::string& name) {
        // Declared outside the callback so that the object built in it can be returned.
        std::shared_ptr<Eng::SceneObject> object;
        Engine().BuildScene(name + "Scene", [&](Eng::Scene& scene) {
            object = scene.CreateChild(name);
            // The animator begins with the plain base controller, so any override found later was
            // put there by the provider.
            object->AddComponent<PlatformAnimation::Animator>()->SetController(base);
            object->AddComponent<Overrides::AnimatorOverridesController>();
            object->AddComponent<OverriddenCharacterScope<TAnimatorState, TProvider>>();
        });
        return object;
    }

    // Finds the scope by its base type, so a caller names only the override enum. The object must
    // carry a scope, as the result of the search is used unchecked.
    template <class TOverride>
    static auto Provider(const Eng::SceneObject& object) {
        return object.FindComponent<Kavu::Brask::Core::DI::LifetimeScopes::Scope>()
            ->Resolve<Overrides::IAnimatorControllerProvider<TOverride>>();
    }

    // The controllers put on the animator from `from` on; an empty name counts every one.
    std::size_t Applied(const std::string& subject, const std::string& controller, std::size_t from = 0) {
        Eng::LogQuery query{.channel = "animator", .subject = subject, .verb = "SetController", .fields = {}};
        if (!controller.empty()) {
            // The filter is added only for a given name; without it the query accepts a
            // SetController event with any controller.
            query.fields = {{"controller", controller}};
        }
        return Engine().Events().Find(query, from).size();
    }

    // A member initializer runs before SetUp, so the assets registered there can already point at
    // this controller.
    std::shared_ptr<PlatformAnimation::AnimatorControllerAsset> base =
        std::make_shared<PlatformAnimation::AnimatorControllerAsset>(PlatformAnimation::AnimatorControllerAsset{
            .name = "Base", .states = {{.name = "Idle"}}, .defaultState = "Idle"});
};

TEST_F(AnimatorControllerProviderTest, AScopeThatNobodyGivesAVariantLoadsItsDefaultAtItsStart) {
    MakeCharacter<DogAnimatorState, DogProvider>("Dog");
    MakeCharacter<ScorpionBossAnimatorState, ScorpionProvider>("Scorpion");
    // Building the scope loads nothing yet; the default comes only with the first frame.
    EXPECT_EQ(Applied("*/Dog", "ZombieDogOverride"), 0u);

    RunFrames(1);

    // One event for each character: each provider loads its own default onto its own animator.
    EXPECT_EQ(Applied("*/Dog", "ZombieDogOverride"), 1u);
    EXPECT_EQ(Applied("*/Scorpion", "NoBoScorpionBossOverride"), 1u);
}

TEST_F(AnimatorControllerProviderTest, AVariantSetBeforeTheStartStaysAndSettingItAgainAppliesItAgain) {
    const auto scorpion = MakeCharacter<ScorpionBossAnimatorState, ScorpionProvider>("Scorpion");
    // The cast down to the test's class gives access to AnimatorOverride(), which is read back
    // below.
    const auto provider =
        std::dynamic_pointer_cast<ScorpionProvider>(Provider<ScorpionBossAnimatorOverride>(*scorpion));
    provider->SetAnimatorController(ScorpionBossAnimatorOverride::Bo);
    RunFrames(1);

    // The start has to notice that a variant is already set; otherwise it would load NoBo over Bo.
    EXPECT_EQ(Applied("*/Scorpion", "NoBoScorpionBossOverride"), 0u);
    EXPECT_EQ(provider->AnimatorOverride(), ScorpionBossAnimatorOverride::Bo);

    provider->SetAnimatorController(ScorpionBossAnimatorOverride::Bo);
    // One event belongs to the call before the start and one to this repeat, so an equal variant
    // isn't skipped. The count is read before another frame, so the repeat is applied at once.
    EXPECT_EQ(Applied("*/Scorpion", "BoScorpionBossOverride"), 2u);
    RunFrames(1);
    EXPECT_EQ(scorpion->FindComponent<PlatformAnimation::Animator>()->Variant()->name, "BoScorpionBossOverride");
}

TEST_F(AnimatorControllerProviderTest, AMissingResourceFailsWithItsPathAfterTheVariantIsRecorded) {
    const auto scorpion = MakeCharacter<ScorpionBossAnimatorState, ScorpionProvider>("Scorpion");
    const auto provider =
        std::dynamic_pointer_cast<ScorpionProvider>(Provider<ScorpionBossAnimatorOverride>(*scorpion));
    // Lets the default NoBo reach the animator first, so there is a variant for the failed call to
    // leave in place.
    RunFrames(1);
    // Taken after the start, so the default's own SetController isn't counted below.
    const auto mark = Engine().Events().Mark();

    const auto data = Kavu::Testing::ExpectKavuException(
        [&] { provider->SetAnimatorController(ScorpionBossAnimatorOverride::Electric); },
        "AnimatorOverrideController is not found.", {"Origin", "path"});

    EXPECT_EQ(Kavu::Testing::DataValue(data, "Origin"), "Scorpion");
    // The path is the AnimatorOverrides folder, then Electric, then the provider's suffix.
    EXPECT_EQ(Kavu::Testing::DataValue(data, "path"), "AnimatorOverrides/ElectricScorpionBossOverride");
    // The variant is recorded before the lookup, so after a failure the provider reports Electric
    // while the animator still shows NoBo.
    EXPECT_EQ(provider->AnimatorOverride(), ScorpionBossAnimatorOverride::Electric);
    EXPECT_EQ(Applied("*/Scorpion", "", mark), 0u);
    EXPECT_EQ(scorpion->FindComponent<PlatformAnimation::Animator>()->Variant()->name, "NoBoScorpionBossOverride");
}

TEST_F(AnimatorControllerProviderTest, AfterTheObjectIsDestroyedTheResourceIsStillLookedUpAndNothingIsApplied) {
    const auto dog = MakeCharacter<DogAnimatorState, DogProvider>("Dog");
    // This shared pointer keeps the provider usable after its object is gone.
    const auto provider = Provider<DogAnimatorOverride>(*dog);
    RunFrames(1);
    Eng::Destroy(dog);
    RunFrames(1);
    const auto mark = Engine().Events().Mark();

    // Zombie has an asset, so the lookup succeeds and the call returns quietly without touching an
    // animator.
    provider->SetAnimatorController(DogAnimatorOverride::Zombie);
    EXPECT_EQ(Applied("*/Dog", "", mark), 0u);

    // No asset exists for 7, and the call still throws: the lookup comes before any check that the
    // object is alive.
    Kavu::Testing::ExpectKavuException([&] { provider->SetAnimatorController(static_cast<DogAnimatorOverride>(7)); },
                                       "AnimatorOverrideController is not found.", {"Origin", "path"});
}

}  // namespace
