/*
 * Checks how a purchase runs from the page's answer through payment, camera, machine and drink
 * until the page is shown again. The presenter gets a real score provider and balance, while the
 * page, the machine, the character, the strength and the cameras are fakes that write calls to the
 * engine's log. Some of them return delays, so the milliseconds in the timeline show which calls
 * the presenter waits for. Each test calls Make before it uses the presenter, awaits UpgradeAsync
 * and then compares the score and the timeline.
 */
#include "scenes/safe_spaces/menus/upgrades/presenters/UpgradePresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scores/ScoreProvider.h"
#include "app/texts/TextProvider.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "platform/async/Waits.h"
#include "scenes/safe_spaces/menus/upgrades/list/SelectedUpgrade.h"
#include "tests/scenes/safe_spaces/HubFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters {
namespace {

namespace Fakes = Kavu::Testing::HubFakes;
using Application::Upgrades::Kinds::UpgradeParameters;
using Lines = std::vector<std::string>;
using VendingMachines::CanColor;

// Answers every page as confirmed at once.
class Details : public virtual Controllers::Details::IUpgradeDetailsMenuController,
                public virtual Platform::Engine::Managed {
public:
    // Read at each call, so a test may set it before or after Make; false makes the page answer as
    // cancelled.
    bool confirm = true;

    Platform::Async::Task<UpgradeResult> AwaitUserInputAsync(UpgradeParameters, std::int32_t score,
                                                             std::int32_t cost) override {
        // Recording the arguments is how a test sees the price that the presenter worked out; the
        // step itself is not written down.
        Fakes::Record("Details", "AwaitUserInputAsync",
                      {{"score", std::to_string(score)}, {"cost", std::to_string(cost)}});
        // The task is complete when it is returned, so the page adds no time to the timeline.
        return Platform::Async::FromResult(UpgradeResult(confirm));
    }
    Platform::Async::Task<> ShowAsync(bool value) override {
        Fakes::Record("Details", "ShowAsync", {{"value", value ? "true" : "false"}});
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> ShowNotEnoughScoreAsync() override {
        Fakes::Record("Details", "ShowNotEnoughScoreAsync");
        // The timeline holds the moments at which calls begin, so this wait appears in no entry
        // when nothing follows it.
        return Platform::Async::Delay(500);
    }
};

class Machine : public virtual VendingMachines::IVendingMachineController, public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> DropCanAsync(CanColor canColor) override {
        Fakes::Record("Machine", "DropCanAsync", {{"color", Platform::Text::EnumName(canColor)}});
        // Differs from the 3000 ms of DrinkAsync, so each wait leaves its own gap in the timeline:
        // a drop begun at 300 ends at 1800, and a drink begun then ends at 4800.
        return Platform::Async::Delay(1500);
    }
};

class Character : public virtual Players::ISafeSpacePlayerPresenter, public virtual Platform::Engine::Managed {
public:
    void PrepareToDrink(CanColor canColor) override {
        Fakes::Record("Character", "PrepareToDrink", {{"color", Platform::Text::EnumName(canColor)}});
    }
    Platform::Async::Task<> DrinkAsync() override {
        Fakes::Record("Character", "DrinkAsync");
        return Platform::Async::Delay(3000);
    }
    // These three complete at once and record nothing, so a call to them would not show in a
    // timeline.
    Platform::Async::Task<> StandUpAsync() override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> SitDownAsync() override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> PlayAsync() override { return Platform::Async::CompletedTask(); }
};

// A strength of 40 that records each step it takes.
class Strength : public virtual Application::Upgrades::Kinds::IUpgrade, public virtual Platform::Engine::Managed {
public:
    // Writes down the delta and leaves the value alone, so GetUpgradeParameters reports 40 after a
    // step as well.
    void Upgrade(std::int32_t delta) override {
        Fakes::Record("Strength", "Upgrade", {{"delta", std::to_string(delta)}});
    }
    UpgradeParameters GetUpgradeParameters() override {
        // shared_from_this needs an object owned by a shared_ptr, which the fixture's make_shared
        // provides. The cast has to be dynamic because the interface is a virtual base, which a
        // static cast cannot reach from another base.
        return UpgradeParameters(std::dynamic_pointer_cast<IUpgrade>(shared_from_this()),
                                 Core::Utils::Values::ValueChange(10, 40, 150), 0,
                                 Application::Texts::TextProvider::Instance());
    }
    VendingMachines::CanColor CanColor() const override { return VendingMachines::CanColor::Blue; }
    Application::Texts::TextKey TextKey() const override { return Application::Texts::TextKey::DamagePerHit; }
};

struct Levels : public virtual Application::Upgrades::Providers::IUpgradeProvider,
                public virtual Platform::Engine::Managed {
    // A fixed total keeps the price at 1080 in these tests, whatever score they start with.
    std::int32_t GetTotalLevel() const override { return 2; }
};

class UpgradePresenterTest : public Kavu::Testing::EngineFixture {
protected:
    // Builds the presenter around a starting score. Until it has run, scores and presenter are
    // null.
    void Make(std::int32_t score) {
        scores = std::make_shared<Application::Scores::ScoreProvider>(score);
        // The functions given to the presenter capture weak pointers, so they keep neither object
        // alive. The fixture owns both, and lock would give null once it released them.
        std::weak_ptr<Application::Scores::ScoreProvider> weakScores = scores;
        std::weak_ptr<Levels> weakLevels = levels;
        presenter = std::make_shared<UpgradePresenter>(
            Platform::DI::Func<Application::Scores::IScoreProvider>([weakScores] { return weakScores.lock(); }),
            details, std::make_shared<Gameplay::Items::Persons::Balances::UpgradeBalance>(),
            Platform::DI::Func<Application::Upgrades::Providers::IUpgradeProvider>(
                [weakLevels] { return weakLevels.lock(); }),
            std::make_shared<Machine>(), std::make_shared<Character>(), std::make_shared<Fakes::Cameras>());
        // Both are taken after construction, so the timeline leaves out anything logged while
        // building and counts its times from here.
        mark = Engine().Events().Mark();
        startUs = Engine().NowUs();
    }

    Lines Timeline() const { return Fakes::Timeline(mark, startUs); }

    std::shared_ptr<Details> details = std::make_shared<Details>();
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    std::shared_ptr<Strength> strength = std::make_shared<Strength>();
    std::shared_ptr<Application::Scores::ScoreProvider> scores;
    std::shared_ptr<UpgradePresenter> presenter;
    std::size_t mark = 0;
    std::int64_t startUs = 0;
};

TEST_F(UpgradePresenterTest, APaidStepIsServedUnderTheCanCameraDrunkWhileTheCameraTurnsBackThenOfferedAnew) {
    Make(2000);
    EXPECT_TRUE(Await(presenter->UpgradeAsync(strength->GetUpgradeParameters()), 10000).Succeeded());
    // 2000 less the cost of 1080.
    EXPECT_EQ(scores->Score(), 920);
    // The drop waits 300 ms for the camera, and the step is applied once the can is down at 1800.
    // The drink and the camera's way back then start together, and the page returns at 4800, when
    // the 3000 ms of the drink are over.
    EXPECT_EQ(Timeline(), (Lines{"0 Details AwaitUserInputAsync score=2000 cost=1080",
                                 "0 Details ShowAsync value=false", "0 Camera Set kind=Can",
                                 "300 Character PrepareToDrink color=Blue", "300 Machine DropCanAsync color=Blue",
                                 "1800 Strength Upgrade delta=10", "1800 Character DrinkAsync",
                                 "1800 Camera Set kind=Upgrades", "4800 Details ShowAsync value=true"}));
}

TEST_F(UpgradePresenterTest, TooLittleScoreAtTheConfirmationShakesTheScoreAndBuysNothing) {
    // One point below the cost of 1080. The result still succeeds because the page was confirmed,
    // but the score stays as it was and neither the machine nor the strength is called.
    Make(1079);
    EXPECT_TRUE(Await(presenter->UpgradeAsync(strength->GetUpgradeParameters())).Succeeded());
    EXPECT_EQ(scores->Score(), 1079);
    EXPECT_EQ(Timeline(),
              (Lines{"0 Details AwaitUserInputAsync score=1079 cost=1080", "0 Details ShowNotEnoughScoreAsync"}));
}

TEST_F(UpgradePresenterTest, ACancelledPageChangesNothingAndAnAbsentUpgradeIsNeverSelected) {
    details->confirm = false;
    // 5000 would cover the cost, so it is the cancel alone that stops the purchase after the
    // page's answer.
    Make(5000);
    EXPECT_FALSE(Await(presenter->UpgradeAsync(strength->GetUpgradeParameters())).Succeeded());
    EXPECT_EQ(scores->Score(), 5000);
    EXPECT_EQ(Timeline(), (Lines{"0 Details AwaitUserInputAsync score=5000 cost=1080"}));

    // The constructor refuses a null upgrade with an exception, so a choice without an upgrade is
    // expressed through Canceled instead.
    Kavu::Testing::ExpectKavuException([] { List::SelectedUpgrade{nullptr}; }, "Argument cannot be null",
                                       {"argumentName", "origin"});
    EXPECT_FALSE(List::SelectedUpgrade::Canceled().IsSelected());
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters
