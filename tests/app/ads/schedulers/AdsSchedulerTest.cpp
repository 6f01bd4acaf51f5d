/*
 * Checks how deaths add up to a due interstitial, first on the scheduler alone and then through
 * the manager that stands in front of it. A table row scripts the integration's ready answers and
 * whether a show succeeds, and DueDeaths walks through the deaths, showing the ad whenever one
 * falls due, because a successful show is what restarts the count. The manager test enables the
 * ads halfway through, to pin down which deaths are included.
 */
#include "app/ads/schedulers/AdsScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ads/managers/AdsManager.h"
#include "tests/app/ads/AdsDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Ads::Schedulers {
namespace {

using Testing::ScriptedAdsIntegration;

struct DeathCase {
    std::string name;
    std::int32_t intAfterDeath;
    // Answers to the first ready checks, in order; the expected results rely on the ad being ready
    // once they run out.
    std::vector<bool> readyAnswers;
    bool showResult;
    int deaths;
    std::vector<int> dueDeaths;
};

// Each death is counted; a due interstitial is then shown, as the hub would.
std::vector<int> DueDeaths(AdsScheduler& scheduler, int deaths) {
    std::vector<int> due;
    for (int death = 1; death <= deaths; ++death) {
        // Starts as true so that a scheduler that left the flag unwritten would be caught on a
        // death that is not due.
        bool canShowInt = true;
        scheduler.CountDeathsSinceInt(canShowInt);
        EXPECT_EQ(scheduler.CanShowIntAfterDeath(), canShowInt) << "death " << death;
        if (canShowInt) {
            due.push_back(death);
            // The task completes successfully even if the integration declines the show; the
            // refusal is seen in the next death being due again.
            EXPECT_TRUE(scheduler.TryShowIntAfterDeathAsync().IsCompletedSuccessfully());
        }
    }
    return due;
}

TEST(AdsSchedulerTest, CountsDeathsTowardsTheNextInterstitial) {
    // In the second row deaths 1 and 2 fall short of 3, death 3 finds no ad ready, and death 4
    // shows one and restarts the count, so the next is due at 4 + 3 = 7.
    const std::vector<DeathCase> cases{
        {"every third death with an ad always ready", 3, {}, true, 7, {3, 6}},
        {"not ready at the third, ready at the fourth", 3, {false, true}, true, 8, {4, 7}},
        {"a declined show keeps it due", 3, {}, false, 4, {3, 4}},
        {"every ready death with one", 1, {true, false, true}, true, 3, {1, 3}},
        {"zero counts nothing", 0, {}, true, 5, {}},
        {"negative counts nothing", -2, {}, true, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto integration = std::make_shared<ScriptedAdsIntegration>();
        integration->readyAnswers.assign(c.readyAnswers.begin(), c.readyAnswers.end());
        integration->showResult = c.showResult;
        AdsScheduler scheduler(Testing::AdsSettingsFunc(c.intAfterDeath), integration);
        EXPECT_EQ(DueDeaths(scheduler, c.deaths), c.dueDeaths);
        // Without a positive interval the integration must not even be asked whether an ad is
        // ready.
        if (c.intAfterDeath <= 0) {
            EXPECT_EQ(integration->readyChecks, 0);
        }
    }
}

// The factory gives a prepared integration at once.
class ReadyFactory : public virtual Integrations::IAdsIntegrationFactory, public virtual Platform::Engine::Managed {
public:
    explicit ReadyFactory(std::shared_ptr<Integrations::IAdsIntegration> integration)
        : _integration(std::move(integration)) {}
    Platform::Async::Task<std::shared_ptr<Integrations::IAdsIntegration>> CreateAsync() override {
        ++creations;
        return Platform::Async::FromResult(_integration);
    }
    int creations = 0;

private:
    std::shared_ptr<Integrations::IAdsIntegration> _integration;
};

TEST(AdsManagerTest, DeathsBeforeTheAdsAreEnabledAreNotCounted) {
    auto integration = std::make_shared<ScriptedAdsIntegration>();
    auto factory = std::make_shared<ReadyFactory>(integration);
    auto setter = std::make_shared<Testing::RecordingInstanceSetter<Integrations::IAdsIntegration>>();
    Managers::AdsManager manager(factory, setter, Testing::AdsSettingsFunc(2));

    // Three deaths exceed the interval of two, so counting them before EnableAdsAsync would turn
    // the flag true.
    for (int death = 1; death <= 3; ++death) {
        bool canShowInt = true;
        manager.CountDeathsSinceInt(canShowInt);
        EXPECT_FALSE(canShowInt);
    }
    EXPECT_FALSE(manager.CanShowIntAfterDeath());
    EXPECT_TRUE(manager.TryShowIntAfterDeathAsync().IsCompletedSuccessfully());
    EXPECT_EQ(integration->shows, 0);

    EXPECT_TRUE(manager.EnableAdsAsync().IsCompletedSuccessfully());
    // Enabling again must complete without creating a second integration.
    EXPECT_TRUE(manager.EnableAdsAsync().IsCompletedSuccessfully());
    EXPECT_EQ(factory->creations, 1);
    EXPECT_TRUE(Platform::Engine::SameObject(setter->instance, integration));

    // The count starts from zero here: the first death is one of two and the second is due. Had
    // the earlier three been carried over, the first would be due already.
    bool canShowInt = true;
    manager.CountDeathsSinceInt(canShowInt);
    EXPECT_FALSE(canShowInt);
    manager.CountDeathsSinceInt(canShowInt);
    EXPECT_TRUE(canShowInt);
    EXPECT_TRUE(manager.CanShowIntAfterDeath());
    EXPECT_TRUE(manager.TryShowIntAfterDeathAsync().IsCompletedSuccessfully());
    EXPECT_EQ(integration->shows, 1);
    EXPECT_FALSE(manager.CanShowIntAfterDeath());
}

}  // namespace
}  // namespace Kavu::Brask::Application::Ads::Schedulers
