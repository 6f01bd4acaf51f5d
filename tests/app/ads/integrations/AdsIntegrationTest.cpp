/*
 * Tests the ways an interstitial integration is made and reached: the ad network factory, the
 * proxy that looks up a published integration, and the stub that shows a placeholder object. Fake
 * services write to the engine's event log, and the tests compare its records or advance the
 * engine's clock by hand. The last test builds two scopes and checks which integration each one's
 * factory produces.
 */
#include "app/ads/integrations/AdsIntegration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ads/integrations/ad_network/AdNetworkInstaller.h"
#include "app/ads/integrations/ad_network/AdNetworkIntegration.h"
#include "app/ads/integrations/ad_network/AdNetworkIntegrationFactory.h"
#include "app/ads/stubs/StubAdsController.h"
#include "app/ads/stubs/StubAdsInstaller.h"
#include "app/ads/stubs/StubAdsIntegration.h"
#include "app/analytics/ads/AdsAnalyticsLogger.h"
#include "app/controllers/ApplicationController.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/FakeAdNetwork.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "platform/sdk/SdkSettings.h"
#include "tests/app/ads/AdsDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Ads::Integrations {
namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Sdk = Kavu::Platform::Sdk;

class AdsIntegrationTest : public Testing::EngineFixture {};

TEST_F(AdsIntegrationTest, TheNetworkFactoryInitialisesWithTheSettingsKeyAndRelaysPauseNotices) {
    // The key has to be in place before CreateAsync runs, because the network is initialised
    // during that call.
    Sdk::SdkSettings::Current().adNetworkAppKey = "0123abcde";
    auto scene = Engine().CreateScene("Application");
    auto controller = scene->CreateChild("Controller")->AddComponent<Controllers::ApplicationController>();
    auto network = std::make_shared<Sdk::FakeAdNetwork>();
    // The delay keeps initialisation from finishing at once, so Await has to carry the engine
    // through it before the integration is returned.
    network->SetInitializationDelay(100);
    auto factory = std::make_shared<AdNetwork::AdNetworkIntegrationFactory>(network, controller);

    const auto integration = Await(factory->CreateAsync());
    ASSERT_NE(integration, nullptr);
    EXPECT_TRUE(integration->IsIntReady());
    // The time is in microseconds, so 10000 means 10 ms from now. The frames run next let the
    // clock reach it and the notice travel through the controller to the network.
    Engine().SchedulePause(Engine().NowUs() + 10000, true);
    RunFrames(2);

    // The order is part of the check: the interstitial is loaded only after initialisation has
    // completed, and the pause comes last.
    ExpectSequence({{"sdk", "AdNetwork", "Init", {{"adUnits", "Interstitial"}}},
                    {"sdk", "AdNetwork", "InitializationCompleted", {}},
                    {"sdk", "AdNetwork", "LoadInterstitial", {}},
                    {"sdk", "AdNetwork", "OnApplicationPause", {{"paused", "True"}}}});
    // The app key must not turn up in any log record, which is why the whole log is searched and
    // not just the Init entry.
    for (const auto& record : Engine().Events().Records()) {
        EXPECT_EQ(record.Text().find("0123abcde"), std::string::npos) << record.Text();
    }
}

TEST_F(AdsIntegrationTest, TheProxyReachesThePublishedIntegrationAndReportsItsImpressions) {
    // Captured by reference, so the proxy sees the integration assigned further down without being
    // rebuilt. It is declared before the proxy and therefore outlives it.
    std::shared_ptr<IAdsIntegration> slot;
    Core::DI::Instances::TryFunc<IAdsIntegration> slotFunc([&slot] { return slot; });
    auto analytics = std::make_shared<Sdk::FakeAnalyticsService>();
    auto proxy =
        std::make_shared<AdsIntegration>(slotFunc, std::make_shared<Analytics::Ads::AdsAnalyticsLogger>(analytics));
    int proxyShown = 0;
    proxy->IntShown().Subscribe([&proxyShown] { ++proxyShown; });

    // With the slot still empty the proxy answers false to both calls instead of throwing.
    EXPECT_FALSE(proxy->IsIntReady());
    EXPECT_FALSE(Await(proxy->TryShowIntAsync()));

    auto published = std::make_shared<Testing::ScriptedAdsIntegration>();
    slot = published;
    EXPECT_TRUE(proxy->IsIntReady());
    // One raise on the published integration has to produce one raise on the proxy and one
    // ad_impression event in analytics.
    published->intShown.Raise();
    EXPECT_EQ(proxyShown, 1);
    ExpectLogged({"sdk", "AnalyticsService", "LogEvent", {{"name", "ad_impression"}}});

    proxy->Dispose();
    // The mark limits the search to records made after Dispose. Without it the impression logged
    // earlier would match the open query and fail the test.
    const auto mark = Engine().Events().Mark();
    published->intShown.Raise();
    // Still 1, so the disposed proxy no longer passes the event on.
    EXPECT_EQ(proxyShown, 1);
    EXPECT_TRUE(Engine().Events().Find({"sdk", "", "", {}}, mark).empty());
}

TEST_F(AdsIntegrationTest, TheStubShowsItsPlaceholderForTwoSeconds) {
    auto scene = Engine().CreateScene("Hub");
    // Root is created before Stub so that it is the scene's first root, where the test looks for
    // the placeholder.
    scene->CreateChild("Root");
    // The template's build function is empty, as only the object's name and presence are checked.
    auto controller = scene->CreateChild("Stub")->AddComponent<Stubs::StubAdsController>([](auto& stub) {
        stub._stubObject = std::make_shared<Platform::Scenes::Template>(
            Platform::Scenes::Template{"StubAd", [](Eng::SceneObject&) {}});
    });
    auto integration = std::make_shared<Stubs::StubAdsIntegration>(controller);
    int shown = 0;
    integration->IntShown().Subscribe([&shown] { ++shown; });
    EXPECT_TRUE(integration->IsIntReady());

    const auto show = integration->TryShowIntAsync();
    ASSERT_EQ(scene->FirstRoot()->Children().size(), 1U);
    EXPECT_EQ(scene->FirstRoot()->Children().front()->Name(), "StubAd");
    // The placeholder stays for 2000 ms: at 1990 the show is still pending, and the 10 ms that
    // follow complete it.
    RunFor(1990);
    EXPECT_FALSE(show.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(Await(show));
    EXPECT_EQ(shown, 1);
    // The placeholder is looked for one frame after the show has ended, which leaves room for a
    // removal that takes effect at the end of a frame.
    RunFrames(1);
    EXPECT_TRUE(scene->FirstRoot()->Children().empty());
}

struct StubAdsScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Stubs::Installations::StubAdsInstaller>();
    }
};

// The network must be assigned before Configure runs, since that is where the pointer is
// registered.
struct AdNetworkScope : public Core::DI::LifetimeScopes::Scope {
    std::shared_ptr<Sdk::IAdNetwork> network;

    // Adds what the installer's integration needs from outside, the network and an application
    // controller under this scope, and then lets the base class do its own configuration.
    void Configure(Platform::DI::ContainerBuilder& builder) override {
        builder.RegisterInstance(network).As<Sdk::IAdNetwork>();
        builder.RegisterComponentUnder<Controllers::ApplicationController>(Transform()).AsInterfaces();
        Scope::Configure(builder);
    }

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<AdNetwork::Installations::AdNetworkInstaller>();
    }
};

TEST_F(AdsIntegrationTest, EitherInstallerGivesTheScopeItsIntegrationFactory) {
    std::shared_ptr<StubAdsScope> stubScope;
    std::shared_ptr<AdNetworkScope> networkScope;
    // Both scopes are built inside one callback, which stores them in the outer pointers so that
    // they can be used once the scene is ready.
    Engine().BuildScene("Application", [&](Eng::Scene& scene) {
        auto stub = scene.CreateChild("Stub");
        stubScope = stub->AddComponent<StubAdsScope>();
        stub->CreateChild("Placeholder")->AddComponent<Stubs::StubAdsController>([](auto& controller) {
            controller._stubObject = std::make_shared<Platform::Scenes::Template>(
                Platform::Scenes::Template{"StubAd", [](Eng::SceneObject&) {}});
        });
        auto network = scene.CreateChild("Network");
        network->AddComponent<Controllers::ApplicationController>();
        // The fake is supplied in the callback so that the scope has it when it is configured.
        networkScope = network->AddComponent<AdNetworkScope>(
            [](AdNetworkScope& s) { s.network = std::make_shared<Sdk::FakeAdNetwork>(); });
    });

    // Both scopes are asked for the same factory interface, so only the runtime type of the result
    // shows which installer was at work. A failed cast gives null.
    const auto stubIntegration = Await(stubScope->Resolve<IAdsIntegrationFactory>()->CreateAsync());
    EXPECT_NE(std::dynamic_pointer_cast<Stubs::StubAdsIntegration>(stubIntegration), nullptr);
    const auto networkIntegration = Await(networkScope->Resolve<IAdsIntegrationFactory>()->CreateAsync());
    EXPECT_NE(std::dynamic_pointer_cast<AdNetwork::AdNetworkIntegration>(networkIntegration), nullptr);
}

}  // namespace
}  // namespace Kavu::Brask::Application::Ads::Integrations
