/*
 * Checks the order of sound calls for one blow: the runner channel stops, the fighting channel
 * stops, then the hit plays, followed by the pain sound if there is one. Each channel is a fake
 * that records under its own name in the engine's event log, so the order across all three can be
 * read from one place.
 */
#include "gameplay/scene/audio/FightingSoundPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Audio {
namespace {

namespace Fakes = Kavu::Testing::SceneFakes;
using Fakes::Call;
using Items::Persons::Attack::Parameters::AttackSounds;

class FightingSoundPresenterTest : public Kavu::Testing::EngineFixture {};

TEST_F(FightingSoundPresenterTest, ABlowSilencesRunnerAndFightThenPlaysItsHitAndPain) {
    struct Case {
        const char* name;
        AttackSounds sounds;
        bool bloody;
        std::vector<Platform::Engine::LogQuery> plays;
    };
    // The bloody flag picks the second kind of the sounds instead of the first, and a pain kind of
    // None plays nothing: one play in the first case, two in the second.
    const Case cases[] = {
        {.name = "plain hit, no pain",
         .sounds = {FightingSoundKind::Hit, FightingSoundKind::BloodyHit, PainSoundKind::None},
         .bloody = false,
         .plays = {Call("Fighting", "PlayAsync", {{"kind", "Hit"}, {"loop", "false"}})}},
        {.name = "bloody hit with pain",
         .sounds = {FightingSoundKind::Hit, FightingSoundKind::BloodyHit, PainSoundKind::PlayerBody},
         .bloody = true,
         .plays = {Call("Fighting", "PlayAsync", {{"kind", "BloodyHit"}, {"loop", "false"}}),
                   Call("Pain", "PlayAsync", {{"kind", "PlayerBody"}, {"loop", "false"}})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write to one log, so the mark keeps the first case's plays out of the second
        // case's count.
        const auto mark = Engine().Events().Mark();
        const auto presenter = std::make_shared<FightingSoundPresenter>(
            std::make_shared<Fakes::SoundController<FightingSoundKind>>("Fighting"),
            std::make_shared<Fakes::SoundController<PainSoundKind>>("Pain"),
            std::make_shared<Fakes::SoundController<RunnerSoundKind>>("Runner"));
        presenter->Play(c.sounds, c.bloody);

        // The fighting stop has to come before the play on the same channel, or it would cut off
        // the hit that has just begun.
        std::vector<Platform::Engine::LogQuery> expected{Call("Runner", "Stop"), Call("Fighting", "Stop")};
        expected.insert(expected.end(), c.plays.begin(), c.plays.end());
        ExpectSequence(expected);
        // The count rules out an additional sound, such as a pain call made for None.
        EXPECT_EQ(Engine().Events().Find({"fake", "", "PlayAsync", {}}, mark).size(), c.plays.size());
    }
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Audio
