/*
 * Leads one cutscene scenario provider through a series of playthroughs and checks for which of
 * them a cutscene exists and whether it is still due. The provider remembers what it has answered,
 * so the cases share one instance and their order matters. The fake playthrough is read through a
 * function, which lets the test change it between cases.
 */
#include "scenes/CutsceneScenarioProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace DI = Kavu::Platform::DI;
using App::Episodes::Playthrough::Playthrough;

// Answers only the playthrough, which is all the provider reads.
struct FakePlaythroughProvider : public virtual App::Episodes::Playthrough::IPlaythroughProvider,
                                 public virtual Kavu::Platform::Engine::Managed {
    // Changed by the test before each case; the provider holds a function to this same object and
    // so sees the new value.
    App::Episodes::Playthrough::Playthrough current = App::Episodes::Playthrough::Playthrough::None;

    App::Episodes::Playthrough::Playthrough Playthrough() const override { return current; }
    App::Episodes::Playthrough::TeleportKind TeleportKind() const override { return {}; }
    void SetTeleported(App::Episodes::Playthrough::TeleportKind) override { Unused(); }
    Kavu::Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const override { Unused(); }
    void GoToNextEpisode() override { Unused(); }
    App::Episodes::Configs::Base::EpisodeKind GetCurrentEpisodeKind() const override { Unused(); }
    bool IsNoKeysMode(App::Episodes::Configs::Base::EpisodeKind) const override { Unused(); }

    // Being noreturn, it lets the overrides that have a return type end without a return
    // statement.
    [[noreturn]] static void Unused() { throw Kavu::Platform::Engine::NotImplementedError(); }
};

class CutsceneScenarioProviderTest : public Kavu::Testing::EngineFixture {};

TEST_F(CutsceneScenarioProviderTest, ACutsceneIsDueOncePerKeyedPlaythroughInARun) {
    const auto container = DI::ContainerBuilder().Build();
    const auto playthrough = std::make_shared<FakePlaythroughProvider>();
    Kavu::Brask::CutsceneScenarioProvider provider(
        container, DI::Func<App::Episodes::Playthrough::IPlaythroughProvider>([playthrough] { return playthrough; }));

    struct Case {
        Playthrough playthrough;
        bool exists;
        bool due;
    };
    // The repeats carry the meaning. EasyComplete is due once and not the second time.
    // HardComplete is asked again after ScorpionComplete and is still not due, so the provider
    // remembers every playthrough shown here, not just the latest.
    const Case cases[] = {
        {Playthrough::None, false, false},          {Playthrough::TutorialComplete, false, false},
        {Playthrough::EasyComplete, true, true},    {Playthrough::EasyComplete, true, false},
        {Playthrough::HardComplete, true, true},    {Playthrough::ScorpionComplete, true, true},
        {Playthrough::GiantComplete, false, false}, {Playthrough::HardComplete, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.playthrough));
        playthrough->current = c.playthrough;
        // CutsceneExists uses nothing up: it is asked first and the cutscene is still due
        // afterwards. Asking CutsceneExistsAndNotShown is what spends it.
        EXPECT_EQ(provider.CutsceneExists(), c.exists);
        EXPECT_EQ(provider.CutsceneExistsAndNotShown(), c.due);
    }
    // Separate from the answers above: cutscenes have been reported due, yet this flag stays false
    // until it is set.
    EXPECT_FALSE(provider.JustShown());
    provider.SetJustShown(true);
    EXPECT_TRUE(provider.JustShown());

    std::shared_ptr<Kavu::Brask::ICutsceneScenario> none;
    // A playthrough without a cutscene gives false here instead of an exception.
    EXPECT_FALSE(provider.TryCreate(Playthrough::TutorialComplete, none));
    container->Dispose();
}

}  // namespace
