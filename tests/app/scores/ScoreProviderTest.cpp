/*
 * Exercises a score provider through its interface and checks the running score against the events
 * it raises. The first three tests build a provider at a starting score, attach a recorder before
 * acting and compare the recorded lists, so both the order and the number of events count. The
 * last test joins a provider to an award display that finds it through a function.
 */
#include "app/scores/ScoreProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/progresses/score/ScoreProgress.h"
#include "app/scores/CanShowScoreImpl.h"
#include "app/scores/ScoreProviderFactory.h"

namespace {

namespace Scores = Kavu::Brask::Application::Scores;
using Scores::ScoreChange;

// Both handlers capture this, so a recorder must stay at its address for as long as the provider
// can raise events.
struct Recorder {
    explicit Recorder(Scores::IScoreProvider& provider) {
        provider.ScoreChanged().Subscribe([this](const ScoreChange& change) { changes.push_back(change); });
        provider.Lost().Subscribe([this](std::int32_t lost) { losses.push_back(lost); });
    }
    std::vector<ScoreChange> changes;
    std::vector<std::int32_t> losses;
};

std::shared_ptr<Scores::IScoreProvider> Provider(std::int32_t score) {
    return Scores::ScoreProviderFactory().Create(Kavu::Brask::Application::Progresses::Score::ScoreProgress(score));
}

TEST(ScoreProviderTest, EveryUpdateRaisesTheNewScoreAndDeltaAlsoForZero) {
    const auto provider = Provider(100);
    Recorder recorder(*provider);
    provider->UpdateScore(50);
    provider->UpdateScore(0);
    provider->UpdateScore(-30);
    EXPECT_EQ(provider->Score(), 120);
    EXPECT_EQ(recorder.changes, (std::vector<ScoreChange>{{150, 50}, {150, 0}, {120, -30}}));
}

TEST(ScoreProviderTest, TryUseScoreRefusesACostAboveTheScoreAndAcceptsAnEqualOne) {
    const auto provider = Provider(900);
    Recorder recorder(*provider);
    EXPECT_FALSE(provider->TryUseScore(901));
    EXPECT_EQ(provider->Score(), 900);
    EXPECT_TRUE(recorder.changes.empty());

    EXPECT_TRUE(provider->TryUseScore(900));
    EXPECT_EQ(provider->Score(), 0);
    EXPECT_EQ(recorder.changes, (std::vector<ScoreChange>{{0, -900}}));
}

TEST(ScoreProviderTest, LooseTakesTheWholeScoreOnceAndNothingAtZero) {
    const auto provider = Provider(350);
    Recorder recorder(*provider);
    provider->Loose();
    // The second call meets a score of zero and must not report a loss of 0, so the list keeps its
    // single 350.
    provider->Loose();
    EXPECT_EQ(provider->Score(), 0);
    EXPECT_EQ(recorder.losses, (std::vector<std::int32_t>{350}));
    EXPECT_TRUE(recorder.changes.empty());
}

struct Award : Scores::IAwardImpl {
    std::int32_t Score() const override { return 300; }
};

TEST(ScoreProviderTest, CanShowScoreReadsTheProviderWhenTheAwardIsShown) {
    std::shared_ptr<Scores::IScoreProvider> published;
    // The function captures published by reference while it is still null, so the provider has to
    // be looked up at ShowScoreAward and not during construction. There 10 plus 300 gives 310.
    const auto canShow = std::make_shared<Scores::CanShowScoreImpl>(
        Kavu::Platform::DI::Func<Scores::IScoreProvider>([&published] { return published; }),
        std::make_shared<Award>());
    published = Provider(10);
    canShow->ShowScoreAward();
    EXPECT_EQ(published->Score(), 310);
    EXPECT_EQ(Scores::IAwardImpl().Score(), 0);
}

}  // namespace
