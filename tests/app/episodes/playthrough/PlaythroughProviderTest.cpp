/*
 * Pins down the stage rules of PlaythroughProvider: the current episode, the next stage, the kinds
 * played without keys, the menu's buttons and the recording of teleports. Providers are built from
 * a small progress record and hold the stage themselves, so GoToNextEpisode changes later answers.
 * The menu and the story cover different stages: None has a current episode but no menu, and
 * GiantComplete has a menu but no current episode.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "core/utils/logs/KavuException.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {
namespace {

using Configs::Base::EpisodeKind;
using Core::Utils::Logs::KavuException;
using SafeSpaces::Menus::Episodes::EpisodePlayButton;
using Texts::TextKey;
using P = Episodes::Playthrough::Playthrough;

struct Progress : Progresses::Playthroughs::IPlaythroughProgress {
    explicit Progress(P playthrough, Episodes::Playthrough::TeleportKind teleportKind = TeleportKind::None)
        : playthrough(playthrough), teleportKind(teleportKind) {}
    P Playthrough() const override { return playthrough; }
    // The member functions hide the enum types of the same names inside this struct, so the type
    // is written with its namespace.
    Episodes::Playthrough::TeleportKind TeleportKind() const override { return teleportKind; }
    P playthrough;
    Episodes::Playthrough::TeleportKind teleportKind;
};

std::shared_ptr<IPlaythroughProvider> Make(P playthrough) {
    PlaythroughProviderFactory factory;
    return factory.Create(std::make_shared<Progress>(playthrough));
}

// Passes only if the action throws a KavuException with exactly this text; any other exception
// escapes to the calling test.
void ExpectUnexpectedPlaythrough(const std::function<void()>& action, const std::string& value) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const KavuException& error) {
        EXPECT_EQ(std::string(error.what()), "Unexpected Playthrough\nMainPlaythrough: " + value + "\n");
    }
}

class PlaythroughProviderTest : public Testing::EngineFixture {};

TEST_F(PlaythroughProviderTest, CurrentEpisodeAndAdvanceFollowTheStory) {
    struct Row {
        P playthrough;
        EpisodeKind current;
        P next;
    };
    // The rows form a chain: the next stage of each row is the stage of the row after it.
    const Row rows[] = {{P::None, EpisodeKind::Tutorial, P::TutorialComplete},
                        {P::TutorialComplete, EpisodeKind::Easy, P::EasyComplete},
                        {P::EasyComplete, EpisodeKind::Hard, P::HardComplete},
                        {P::HardComplete, EpisodeKind::Scorpion, P::ScorpionComplete},
                        {P::ScorpionComplete, EpisodeKind::Giant, P::GiantComplete}};
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.playthrough));
        const auto provider = Make(row.playthrough);
        EXPECT_EQ(provider->GetCurrentEpisodeKind(), row.current);
        // The stage's own episode is played with keys, while a kind that isn't current, here None,
        // is played without.
        EXPECT_FALSE(provider->IsNoKeysMode(row.current));
        EXPECT_TRUE(provider->IsNoKeysMode(EpisodeKind::None));
        // Comes last because it changes the stage that the checks above depend on.
        provider->GoToNextEpisode();
        EXPECT_EQ(provider->Playthrough(), row.next);
    }
}

TEST_F(PlaythroughProviderTest, StagesOutsideTheTablesThrow) {
    for (const auto& [playthrough, text] : {std::pair{P::GiantComplete, std::string("GiantComplete")},
                                            std::pair{static_cast<P>(30), std::string("30")}}) {
        SCOPED_TRACE(text);
        // Building the provider succeeds even for these values; the error comes from the calls
        // that need the stage.
        const auto provider = Make(playthrough);
        ExpectUnexpectedPlaythrough([&] { (void)provider->GetCurrentEpisodeKind(); }, text);
        ExpectUnexpectedPlaythrough([&] { (void)provider->IsNoKeysMode(EpisodeKind::Easy); }, text);
        ExpectUnexpectedPlaythrough([&] { provider->GoToNextEpisode(); }, text);
    }
    // GiantComplete isn't tested here because it has a menu, while None, valid for the story, has
    // none.
    ExpectUnexpectedPlaythrough([] { (void)Make(P::None)->GetEpisodesToSelect(); }, "None");
    ExpectUnexpectedPlaythrough([] { (void)Make(static_cast<P>(30))->GetEpisodesToSelect(); }, "30");
}

TEST_F(PlaythroughProviderTest, MenuOffersTheButtonsOfEachStage) {
    using B = std::optional<EpisodePlayButton>;
    const B replayHard = EpisodePlayButton(TextKey::Episode2, TextKey::Replay, EpisodeKind::Hard);
    const B replayEasy = EpisodePlayButton(TextKey::Episode1, TextKey::Replay, EpisodeKind::Easy);
    struct Row {
        P playthrough;
        B current;
        B previous;
        B wakeUp;
    };
    // From HardComplete on, the first two buttons stay replays of Hard and Easy, and the story
    // goes on through the wake-up button. EasyComplete is left to its own test, as its wake-up
    // button is random.
    const Row rows[] = {
        {P::TutorialComplete, EpisodePlayButton(TextKey::Episode1, TextKey::Play, EpisodeKind::Easy), std::nullopt,
         std::nullopt},
        {P::HardComplete, replayHard, replayEasy,
         EpisodePlayButton(TextKey::None, TextKey::Play, EpisodeKind::Scorpion)},
        {P::ScorpionComplete, replayHard, replayEasy,
         EpisodePlayButton(TextKey::None, TextKey::WakeUp, EpisodeKind::Giant)},
        {P::GiantComplete, replayHard, replayEasy,
         EpisodePlayButton(TextKey::None, TextKey::Play, EpisodeKind::Scorpion)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.playthrough));
        const auto menu = Make(row.playthrough)->GetEpisodesToSelect();
        EXPECT_EQ(menu.CurrentEpisodeButton(), row.current);
        EXPECT_EQ(menu.PreviousEpisodeButton(), row.previous);
        EXPECT_EQ(menu.WakeUpEpisodeButton(), row.wakeUp);
        EXPECT_FALSE(menu.ShowTitle());
    }
}

TEST_F(PlaythroughProviderTest, EasyCompleteOffersAWakeUpScorpionVariant) {
    const auto provider = Make(P::EasyComplete);
    const auto menu = provider->GetEpisodesToSelect();
    EXPECT_EQ(menu.CurrentEpisodeButton(), EpisodePlayButton(TextKey::Episode2, TextKey::Play, EpisodeKind::Hard));
    EXPECT_EQ(menu.PreviousEpisodeButton(), EpisodePlayButton(TextKey::Episode1, TextKey::Replay, EpisodeKind::Easy));
    // Asserted, because the following lines dereference the optional.
    ASSERT_TRUE(menu.WakeUpEpisodeButton().has_value());
    const auto kind = menu.WakeUpEpisodeButton()->EpisodeKind();
    EXPECT_TRUE(kind == EpisodeKind::ScorpionHydrant || kind == EpisodeKind::ScorpionBo);
    EXPECT_EQ(menu.WakeUpEpisodeButton()->TitleKey(), TextKey::None);
    // The stage's own episode is Hard, so either variant counts as a side choice without keys.
    EXPECT_TRUE(provider->IsNoKeysMode(kind));
    // Drawn anew on every call.
    int hydrant = 0;
    for (int i = 0; i < 200; ++i) {
        hydrant += provider->GetEpisodesToSelect().WakeUpEpisodeButton()->EpisodeKind() == EpisodeKind::ScorpionHydrant;
    }
    // With even odds, 200 draws give about 100 with a standard deviation near 7. Both limits are
    // some seven deviations away, so a chance failure is practically excluded, while a fixed or
    // strongly biased choice is caught.
    EXPECT_GT(hydrant, 50);
    EXPECT_LT(hydrant, 150);
}

TEST_F(PlaythroughProviderTest, SetTeleportedIsIgnoredDuringTheTutorial) {
    const auto fresh = Make(P::None);
    fresh->SetTeleported(TeleportKind::Bloody);
    // At stage None the call leaves the old kind in place and raises no error.
    EXPECT_EQ(fresh->TeleportKind(), TeleportKind::None);

    // The progress object is a temporary that is gone after this line, so the kind read next has
    // to be held by the provider itself.
    PlaythroughProvider later(Progress(P::TutorialComplete, TeleportKind::Normal));
    EXPECT_EQ(later.TeleportKind(), TeleportKind::Normal);
    later.SetTeleported(TeleportKind::Bloody);
    EXPECT_EQ(later.TeleportKind(), TeleportKind::Bloody);
}

}  // namespace
}  // namespace Kavu::Brask::Application::Episodes::Playthrough
