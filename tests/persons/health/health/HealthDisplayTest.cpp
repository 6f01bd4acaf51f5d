/*
 * Drives the health bar through its presenter and reads the result from the UI objects and the
 * tween log. The fixture builds the bar's objects, adds a scope that installs the display, and
 * creates a player's HealthProvider outside that scope. A test hands the provider to the
 * presenter, then hits the player or switches the gameplay mode, and advances time with RunFor so
 * that tweens can finish. The steps are ordered around tween lengths: 0.2 seconds for a fade, 0.25
 * for the slider and 0.15 for a colour change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/health/HealthDisplayController.h"
#include "persons/health/health/HealthDisplayInstaller.h"
#include "persons/health/health/HealthProvider.h"
#include "persons/health/health/IHealthPresenter.h"
#include "persons/health/health/PlayerHealthMaxValueProvider.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace {

namespace Health = Kavu::Brask::Gameplay::Items::Persons::Health;
namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;
using Kavu::Brask::Gameplay::Audio::FightingSoundKind;
using Kavu::Platform::Engine::LogQuery;

// Puts the mode provider in the same scope as the bar, so the mode a test resolves and switches is
// the one the bar reacts to.
class GameplayModeInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Kavu::Brask::Gameplay::GameplayModeProvider>();
    }
};

// A spawner scope's share of the bar: the mode of the scene above it, then the bar's own installer.
struct BarScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<GameplayModeInstaller>().RegisterInstaller<Health::HealthDisplayInstaller>();
    }
};

// A fixed starting health, passed straight to HealthProvider's constructor and not registered in a
// scope.
class StartingHealth : public virtual Health::IHealthMaxValue, public virtual Eng::Managed {
public:
    explicit StartingHealth(std::int32_t value) : _value(value) {}
    std::int32_t MaxValue() const override { return _value; }

private:
    std::int32_t _value;
};

class HealthDisplayTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto group = Engine().CreateScene("Level")->CreateChild("Spawner");
        // The object names matter: the log queries find the tweens by the endings HealthBar,
        // Slider and Fill.
        const auto bar = group->CreateChild("HealthBar");
        uiGroup = bar->AddComponent<UI::UiGroup>();
        const auto sliderObject = bar->CreateChild("Slider");
        slider = sliderObject->AddComponent<UI::Slider>();
        const auto fillObject = sliderObject->CreateChild("Fill");
        fill = fillObject->AddComponent<UI::Image>();
        slider->fillRect = fillObject;
        bar->AddComponent<Health::HealthDisplayController>(
            [this](Health::HealthDisplayController& display) { display._healthSlider = slider; });
        // The scope is added after the bar's components, and the presenter is resolved from it, so
        // the display must already be in the scene here.
        const auto scope = group->AddComponent<BarScope>();
        presenter = scope->Resolve<Health::IHealthPresenter>();
        mode = scope->Resolve<Kavu::Brask::Gameplay::IGameplayModeProvider>();
        // Starts at 80 while the scale comes from the highest upgrade, 200, so the bar opens at 80
        // of 200 and not full.
        player = std::make_shared<Health::HealthProvider>(
            std::make_shared<StartingHealth>(80),
            std::make_shared<Health::PlayerHealthMaxValueProvider>(
                std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>()),
            std::make_shared<Kavu::Testing::RecordingAudioController<FightingSoundKind>>());
    }

    // The result is discarded because these tests look at what the bar does with the change, not
    // at what the attacker is told.
    void Hit(std::int32_t damage) {
        static_cast<void>(player->TryUseHealth(
            std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Damage::DamagePerHit>(damage)));
    }

    // Alpha is passed as text because logged arguments are compared as strings. The 0.2 seconds
    // are why the tests run 200 ms after a fade.
    static LogQuery Fade(const char* alpha) {
        return {"tween", "*/HealthBar", "FadeTo", {{"alpha", alpha}, {"seconds", "0.2"}}};
    }

    std::shared_ptr<UI::UiGroup> uiGroup;
    std::shared_ptr<UI::Slider> slider;
    std::shared_ptr<UI::Image> fill;
    std::shared_ptr<Health::IHealthPresenter> presenter;
    std::shared_ptr<Kavu::Brask::Gameplay::IGameplayModeProvider> mode;
    std::shared_ptr<Health::HealthProvider> player;
};

TEST_F(HealthDisplayTest, TheBarStartsHiddenAndShowsThePlayersHealthOnItsFullScale) {
    // Checked before a provider is set, so the hidden state comes from the display's own start.
    EXPECT_EQ(uiGroup->Alpha(), 0.0f);
    presenter->SetProvider(player);
    EXPECT_EQ(slider->MaxValue(), 200.0f);
    EXPECT_EQ(slider->Value(), 80.0f);
    ExpectLogged(Fade("1"));
    RunFor(200);
    EXPECT_EQ(uiGroup->Alpha(), 1.0f);
    // Shown already: a second provider sets the values without a second fade.
    const auto mark = Engine().Events().Mark();
    presenter->SetProvider(player);
    EXPECT_TRUE(Engine().Events().Find(Fade("1"), mark).empty());
}

// A hit of 33 takes 80 to 47. The slider tween, the punch and the red flash start at once; the
// white tween must wait until the 150 ms of red are over.
TEST_F(HealthDisplayTest, ADecreaseMovesPunchesAndFlashesTheBarRedThenWhite) {
    presenter->SetProvider(player);
    RunFor(200);
    Hit(33);
    ExpectLogged({"tween", "*/Slider", "SliderTo", {{"value", "47"}, {"seconds", "0.25"}}});
    ExpectLogged({"tween",
                  "*/Slider",
                  "PunchScale",
                  {{"punch", "(0, -1, 0)"}, {"vibrato", "10"}, {"elasticity", "1"}, {"seconds", "0.1"}}});
    ExpectLogged({"tween", "*/Fill", "ColorTo", {{"color", "#F11C1CFF"}, {"seconds", "0.15"}}});
    const LogQuery white{"tween", "*/Fill", "ColorTo", {{"color", "#FFFFFFFF"}, {"seconds", "0.15"}}};
    ExpectNotLogged(white);
    RunFor(150);
    ExpectLogged(white);
    // Together with the first 150 ms this makes 300, enough for the white tween to end and for the
    // 250 ms slider tween to reach 47.
    RunFor(150);
    EXPECT_EQ(slider->Value(), 47.0f);
    EXPECT_EQ(fill->Color(), UI::Color::White());
    EXPECT_EQ(slider->Transform().LocalScale(), Eng::Vector3::One());
}

TEST_F(HealthDisplayTest, TheRunnerModeHidesTheBarAndTheNextProviderShowsItAgain) {
    presenter->SetProvider(player);
    mode->SetFightingMode();
    RunFor(200);
    mode->SetRunnerMode();
    ExpectLogged(Fade("0"));
    RunFor(200);
    EXPECT_EQ(uiGroup->Alpha(), 0.0f);
    // The mark leaves out the fade from the first SetProvider, so exactly one new fade has to
    // follow. The same provider is used again, which shows that being hidden, and not a change of
    // provider, is what brings the fade back.
    const auto mark = Engine().Events().Mark();
    presenter->SetProvider(player);
    EXPECT_EQ(Engine().Events().Find(Fade("1"), mark).size(), 1u);
    RunFor(200);
    EXPECT_EQ(uiGroup->Alpha(), 1.0f);
}

TEST_F(HealthDisplayTest, NoProviderHidesTheBarAndTheOldProviderIsNoLongerShown) {
    presenter->SetProvider(player);
    RunFor(200);
    presenter->SetProvider(nullptr);
    RunFor(200);
    EXPECT_EQ(uiGroup->Alpha(), 0.0f);
    // Marked after the bar has gone, so a slider tween found later could come only from the hit
    // below. That hit still lowers the player's health; the slider staying at 80 shows that the
    // display has stopped listening.
    const auto mark = Engine().Events().Mark();
    Hit(33);
    RunFor(300);
    EXPECT_TRUE(Engine().Events().Find({"tween", "", "SliderTo", {}}, mark).empty());
    EXPECT_EQ(slider->Value(), 80.0f);
}

}  // namespace
