/*
 * Checks that the mode provider starts in runner mode and raises its event only for a real change,
 * once the new mode can already be read back. It also pins one number and one printed name among
 * the sound kinds, and the interface of the fighting sound controller.
 */
#include "gameplay/scene/GameplayModeProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/scene/audio/FightingSoundController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"

namespace Kavu::Brask::Gameplay {
namespace {

TEST(GameplayModeProviderTest, RaisesOnlyRealChangesWithTheNewModeAlreadyStored) {
    const auto provider = std::make_shared<GameplayModeProvider>();
    std::vector<std::pair<GameplayMode, GameplayMode>> raised;  // (argument, mode read inside the handler)
    // Reading the mode back inside the handler exposes the order of storing and raising: an event
    // raised too early would record (Fighting, Runner) for the first change.
    provider->ModeChanged().Subscribe([&](GameplayMode mode) { raised.emplace_back(mode, provider->GameplayMode()); });

    EXPECT_EQ(provider->GameplayMode(), GameplayMode::Runner);
    // Setting the current mode again is silent, here and in the second SetFightingMode below, so
    // four calls leave two entries.
    provider->SetRunnerMode();
    EXPECT_TRUE(raised.empty());

    provider->SetFightingMode();
    provider->SetFightingMode();
    provider->SetRunnerMode();
    const std::vector<std::pair<GameplayMode, GameplayMode>> expected{{GameplayMode::Fighting, GameplayMode::Fighting},
                                                                      {GameplayMode::Runner, GameplayMode::Runner}};
    EXPECT_EQ(raised, expected);
}

TEST(GameplayModeProviderTest, SoundKindsKeepTheirStoredValues) {
    // A sound saved as a number would turn into another one if this enumerator were renumbered.
    EXPECT_EQ(static_cast<int>(Audio::RunnerSoundKind::DropKey), 50);
    EXPECT_EQ(Platform::Text::EnumName(Audio::FightingSoundKind::DodgeAttack), "DodgeAttack");
    // Checked while compiling, so a controller that no longer serves this kind breaks the build
    // and not a test run.
    static_assert(std::is_base_of_v<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>,
                                    Audio::FightingSoundController>);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
