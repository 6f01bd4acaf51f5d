/*
 * Guards against load limits that are narrower than what play can produce. Each state is built as
 * a record, checked against the limits, written, read and written again. Upgrade states are
 * reached by buying step after step from every starting value, while volumes, playthroughs,
 * teleports and counts are set on the record directly.
 */
#include "app/progresses/ProgressLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/episodes/playthrough/Playthrough.h"
#include "app/episodes/playthrough/TeleportKind.h"
#include "app/progresses/GameProgress.h"
#include "app/progresses/storages/ProgressFile.h"
#include "app/upgrades/kinds/DamagePerHitUpgrade.h"
#include "app/upgrades/kinds/HealthUpgrade.h"
#include "app/upgrades/kinds/ReactionUpgrade.h"
#include "app/upgrades/providers/UpgradeProvider.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "platform/di/Func.h"
#include "platform/text/Enum.h"

namespace {

namespace Progresses = Kavu::Brask::Application::Progresses;
namespace Kinds = Kavu::Brask::Application::Upgrades::Kinds;
namespace Upgradables = Kavu::Brask::Application::Upgrades::Upgradables;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
using Kavu::Brask::Application::Episodes::Playthrough::TeleportKind;
using Kavu::Brask::Application::Upgrades::Providers::UpgradeProvider;
using Kavu::Platform::DI::Func;
using Progresses::GameProgress;
using Progresses::Storages::ProgressFile;

// The arguments are the upgrade values; their levels start at 0, and the other parts are empty
// records.
std::shared_ptr<GameProgress> Progress(std::int32_t health, std::int32_t damagePerHit, std::int32_t reaction) {
    return std::make_shared<GameProgress>(*Progresses::Playthroughs::PlaythroughProgress::Empty(),
                                          Progresses::Upgrades::UpgradeProgress(health, damagePerHit, reaction),
                                          *Progresses::Score::ScoreProgress::Empty(),
                                          *Progresses::Episodes::KeysProgress::Empty(),
                                          *Progresses::Audio::AudioSettingsProgress::Empty());
}

// Saved as the game saves it, the record loads, within the limits, and saves to the same text again.
void ExpectLoadsBack(const GameProgress& progress) {
    EXPECT_EQ(Progresses::FindOutOfLimits(progress), std::nullopt);
    const auto text = ProgressFile::Write(progress);
    // Caught here, a refusal is reported with the text it concerns and the caller's loops go on to
    // the next state; uncaught, it would end the test.
    try {
        EXPECT_EQ(ProgressFile::Write(*ProgressFile::Read(text)), text);
    } catch (const Progresses::Storages::ProgressFileError& error) {
        ADD_FAILURE() << text << ": " << error.what();
    }
}

// Buys every step the shop offers (it offers one only while its step is above 0), from each value the game can
// start with, saving after each purchase as the shop does.
template <class TUpgrade, class TUpgradable>
void BuyEveryStep(const std::function<std::shared_ptr<GameProgress>(std::int32_t)>& start, std::int32_t lowest,
                  std::int32_t highest) {
    for (auto first = lowest; first <= highest; ++first) {
        SCOPED_TRACE(first);
        const auto progress = start(first);
        // The purchases go through the provider but the checks read progress, so this works only
        // while both hold the same upgrade values.
        const auto provider = std::make_shared<UpgradeProvider>(progress->UpgradeProgress());
        const auto upgrade = std::make_shared<TUpgrade>(
            Func<TUpgradable>([provider] { return provider; }),
            std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>());
        ExpectLoadsBack(*progress);
        // The offer is fetched again after each purchase, since one offer describes a single step.
        // The loop ends only when the change is 0, so an upgrade that never stopped offering would
        // hang here.
        for (auto offer = upgrade->GetUpgradeParameters(); offer.ValueChange().Delta() != 0;
             offer = upgrade->GetUpgradeParameters()) {
            offer.Upgrade();
            ExpectLoadsBack(*progress);
        }
    }
}

// Each call varies one upgrade and starts the other two at fixed values. Low starts leave the most
// room to buy and so drive the level up; the maximum itself is a start too, because the outer loop
// includes its upper bound.
TEST(ProgressLimitsTest, EveryUpgradeStateTheShopCanReachSavesAndLoadsBack) {
    using Balance = Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance;
    // The health the game starts with is the remote configuration's, anything from 1 up; the other two come from
    // balances of the build, covered here from 0.
    BuyEveryStep<Kinds::HealthUpgrade, Upgradables::IHealthUpgradable>(
        [](std::int32_t first) { return Progress(first, 33, 1); }, 1, Balance::HealthMaximum);
    BuyEveryStep<Kinds::DamagePerHitUpgrade, Upgradables::IDamagePerHitUpgradable>(
        [](std::int32_t first) { return Progress(80, first, 1); }, 0, Balance::DamagePerHitMaximum);
    BuyEveryStep<Kinds::ReactionUpgrade, Upgradables::IReactionUpgradable>(
        [](std::int32_t first) { return Progress(80, 33, first); }, 0, Balance::ReactionMaximum);
}

TEST(ProgressLimitsTest, EverySettingPlaythroughTeleportAndCountTheGameCanHoldSavesAndLoadsBack) {
    const auto progress = Progress(80, 33, 1);
    for (std::int32_t volume = 0; volume <= 100; ++volume) {
        // The volumes run in opposite directions, for example 30 and 70, so both cover 0 to 100
        // and a read that swapped them would change the text.
        progress->AudioSettingsProgress()->SetMusicVolume(volume);
        progress->AudioSettingsProgress()->SetSoundVolume(100 - volume);
        ExpectLoadsBack(*progress);
    }
    // Every playthrough is paired with every teleport kind, so a limit that refused only a certain
    // pair would show as well.
    for (const auto& playthrough : Kavu::Platform::Text::EnumMembers<Playthrough>()) {
        for (const auto& teleport : Kavu::Platform::Text::EnumMembers<TeleportKind>()) {
            progress->PlaythroughProgress()->SetPlaythrough(playthrough.value);
            progress->PlaythroughProgress()->SetTeleportKind(teleport.value);
            ExpectLoadsBack(*progress);
        }
    }
    // The smallest count, an ordinary one and the largest that a 32-bit signed integer holds.
    for (const std::int32_t count : {0, 1, 2147483647}) {
        progress->ScoreProgress()->SetScore(count);
        progress->KeysProgress()->SetSavedKeys(count);
        ExpectLoadsBack(*progress);
    }
}

}  // namespace
